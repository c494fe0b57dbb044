#pragma once
// The screen of the DOS stand-in: 640 x 480 pixels, one palette index (0..15) per byte, origin top left.
#include <array>
#include <cstdint>

namespace dos {

class Surface {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    Surface() { pixels_.fill(0); }

    static constexpr bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    std::uint8_t get(int x, int y) const { return pixels_[y * kWidth + x]; }
    void set(int x, int y, std::uint8_t c) { pixels_[y * kWidth + x] = c; }
    // Clipped writes: what lies off the screen is dropped.
    void plot(int x, int y, std::uint8_t c) {
        if (inside(x, y)) set(x, y, c);
    }
    void fillSpan(int y, int x1, int x2, std::uint8_t c);
    void fill(std::uint8_t c) { pixels_.fill(c); }

    std::uint8_t* row(int y) { return pixels_.data() + y * kWidth; }
    const std::uint8_t* row(int y) const { return pixels_.data() + y * kWidth; }
    const std::uint8_t* data() const { return pixels_.data(); }

    // Bumped by every drawing operation, so that a backend knows when the picture changed.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

  private:
    std::array<std::uint8_t, kWidth * kHeight> pixels_;
    std::uint64_t version_ = 0;
};

} // namespace dos
