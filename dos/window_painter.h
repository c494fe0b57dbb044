#pragma once
// What the window shows of the screen, painted into a 32-bit pixel buffer (the window's surface):
// the picture scaled by the largest whole number that fits, centred, with the border colour around
// it. A paint converts only what changed since the one before: the rows the screen records as
// written, the whole picture when one of its 16 colours changed, the margins when the border colour
// did, and everything after invalidate() or in a buffer of another size. It hands back the
// rectangles it painted, which are all that needs sending to the display.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dos/frame.h"
#include "dos/surface.h"

namespace dos {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t pitch = 0; // words from the start of one row to the next
};

class WindowPainter {
  public:
    // The 16 screen colours, then the border, as the buffer stores them.
    using Colours = std::array<std::uint32_t, 17>;
    // More rectangles than this from one paint are sent as the one rectangle around them all.
    static constexpr std::size_t kMaxRects = 16;

    // The scale of the picture in a buffer of that size: 1 when the buffer is smaller than the screen.
    static int scaleFor(int width, int height);
    // The next paint paints everything: the buffer is new or has lost what it held.
    void invalidate() { whole_ = true; }
    // Paints what changed into `target`, clears the screen's record of changes and sets `painted`
    // to the rectangles painted, in buffer pixels (none when nothing changed).
    void paint(const Surface& screen, const Colours& colours, const PixelBuffer& target,
               std::vector<PixelRect>& painted);

  private:
    struct Layout {
        int scale, left, top, columns, rows; // the picture's place, and the screen pixels that fit
    };
    static Layout layoutFor(int width, int height);
    void paintRow(const Surface& screen, const PixelBuffer& target, const Layout& l, int y, int x1,
                  int x2) const;
    void paintBorder(const PixelBuffer& target, const Layout& l, std::uint32_t colour,
                     std::vector<PixelRect>& painted) const;
    void paintChangedRows(const Surface& screen, const PixelBuffer& target, const Layout& l,
                          std::vector<PixelRect>& painted) const;

    bool whole_ = true;
    int width_ = 0, height_ = 0;
    Colours shown_{};
    RowScaler scaler_;
};

} // namespace dos
