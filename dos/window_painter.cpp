/*
 * Turns the indexed screen into 32-bit pixels at a whole-number scale, doing as little as the last
 * paint allows. Each paint works out the layout from the buffer size, loads colours and scale into
 * the row scaler, and then compares size and colours with those kept from the paint before. That
 * choice leads to the margins, the full picture or just the changed rows, and the rectangles
 * gather in one list. The screen's change record and the remembered state are updated last, once
 * the pixels are written.
 */
#include "dos/window_painter.h"

#include <algorithm>
#include <cstring>

namespace dos {

int WindowPainter::scaleFor(int width, int height) {
    return std::max(1, std::min(width / Surface::kWidth, height / Surface::kHeight));
}

WindowPainter::Layout WindowPainter::layoutFor(int width, int height) {
    const int s = scaleFor(width, height);
    // An odd pixel left over goes to the right or bottom margin. The clamp to 0 keeps a buffer
    // smaller than the screen from giving a negative start, which would put writes before the
    // buffer.
    const int left = std::max(0, (width - Surface::kWidth * s) / 2);
    const int top = std::max(0, (height - Surface::kHeight * s) / 2);
    // Only a buffer smaller than the screen cuts the picture, and then at scale 1.
    return {s, left, top, std::min(Surface::kWidth, (width - left) / s),
            std::min(Surface::kHeight, (height - top) / s)};
}

void WindowPainter::paintRow(const Surface& screen, const PixelBuffer& target, const Layout& l, int y, int x1,
                             int x2) const {
    // Spans come in screen columns and may reach past what fits, so they are cut here before any
    // pixel address is formed.
    x2 = std::min(x2, l.columns - 1);
    if (x1 > x2) return;
    std::uint32_t* first = target.pixels + static_cast<std::ptrdiff_t>(l.top + y * l.scale) * target.pitch +
                           l.left + x1 * l.scale;
    scaler_.convert(screen.row(y), x1, x2, first, target.pitch);
}

void WindowPainter::paintBorder(const PixelBuffer& target, const Layout& l, std::uint32_t colour,
                                std::vector<PixelRect>& painted) const {
    const int w = l.columns * l.scale, h = l.rows * l.scale;
    // The top and bottom margins take the corners at full width; the side margins cover just the
    // picture's height, so no pixel is filled twice.
    const PixelRect margins[4] = {{0, 0, target.width, l.top},
                                  {0, l.top + h, target.width, target.height - l.top - h},
                                  {0, l.top, l.left, h},
                                  {l.left + w, l.top, target.width - l.left - w, h}};
    for (const PixelRect& r : margins) {
        if (r.w <= 0 || r.h <= 0) continue;
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + r.x, r.w, colour);
        painted.push_back(r);
    }
}

// Runs of consecutive changed rows go out as one rectangle each, as wide as the run's spans.
void WindowPainter::paintChangedRows(const Surface& screen, const PixelBuffer& target, const Layout& l,
                                     std::vector<PixelRect>& painted) const {
    // The list may already hold margin rectangles; merging below starts from this index and leaves
    // them alone.
    const std::size_t first = painted.size();
    const int s = l.scale;
    int runTop = -1, runLeft = 0, runRight = 0;
    auto endRun = [&](int bottom) {
        if (runTop < 0) return;
        // Runs use unclipped columns, so the right edge is cut here; a run wholly to the right of
        // the visible part adds no rectangle.
        const int right = std::min(runRight, l.columns - 1);
        if (runLeft <= right)
            painted.push_back({l.left + runLeft * s, l.top + runTop * s, (right - runLeft + 1) * s,
                               (bottom - runTop + 1) * s});
        runTop = -1;
    };
    const int bottom = std::min(screen.changedBottom(), l.rows - 1);
    for (int y = screen.changedTop(); y <= bottom; ++y) {
        const Surface::Span span = screen.changedSpan(y);
        if (span.empty()) {
            endRun(y - 1);
            continue;
        }
        paintRow(screen, target, l, y, span.left, span.right);
        if (runTop < 0) {
            runTop = y;
            runLeft = span.left;
            runRight = span.right;
        } else {
            // Spans 5-20, 3-8 and 6-30 on rows 10 to 12 become columns 3 to 30: one rectangle 28
            // columns wide and 3 rows high, times the scale.
            runLeft = std::min<int>(runLeft, span.left);
            runRight = std::max<int>(runRight, span.right);
        }
    }
    // A run that reaches the last row has no empty row after it to close it.
    endRun(bottom);
    if (painted.size() - first > kMaxRects) {
        PixelRect all = painted[first];
        for (std::size_t i = first + 1; i < painted.size(); ++i) {
            const PixelRect& r = painted[i];
            // The far edges are taken before x and y move, because the old width and height count
            // from the old corner.
            const int x2 = std::max(all.x + all.w, r.x + r.w), y2 = std::max(all.y + all.h, r.y + r.h);
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            all.w = x2 - all.x;
            all.h = y2 - all.y;
        }
        painted.resize(first);
        painted.push_back(all);
    }
}

void WindowPainter::paint(const Surface& screen, const Colours& colours, const PixelBuffer& target,
                          std::vector<PixelRect>& painted) {
    painted.clear();
    if (target.width != width_ || target.height != height_) whole_ = true;
    const Layout l = layoutFor(target.width, target.height);
    // The row painting below reads colours and scale from the scaler, so this must come before it.
    scaler_.setup(colours.data(), l.scale);
    const bool picture = whole_ || !std::equal(colours.begin(), colours.begin() + 16, shown_.begin());
    if (whole_ || colours[16] != shown_[16]) paintBorder(target, l, colours[16], painted);
    if (picture) {
        for (int y = 0; y < l.rows; ++y)
            paintRow(screen, target, l, y, 0, Surface::kWidth - 1);
        painted.push_back({l.left, l.top, l.columns * l.scale, l.rows * l.scale});
    } else if (screen.changed()) {
        paintChangedRows(screen, target, l, painted);
    }
    // Cleared after a full picture too, since that already shows every recorded change that fits;
    // otherwise the next paint would convert those rows again.
    screen.clearChanges();
    shown_ = colours;
    width_ = target.width;
    height_ = target.height;
    whole_ = false;
}

} // namespace dos
