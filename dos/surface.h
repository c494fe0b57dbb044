#pragma once
// The screen of the DOS stand-in: 640 x 480 pixels, one palette index (0..15) per byte, origin top left.
// Every write is recorded, row by row with the span of columns written, so that the window converts
// and sends only what changed since it last showed the screen.
#include <algorithm>
#include <array>
#include <cstdint>

namespace dos {

class Surface {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // The columns of one row written since the record was last cleared; empty when left > right.
    struct Span {
        std::int16_t left = kWidth, right = -1;
        bool empty() const { return left > right; }
        friend bool operator==(const Span&, const Span&) = default;
    };

    Surface() { pixels_.fill(0); }

    static constexpr bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    std::uint8_t get(int x, int y) const { return pixels_[y * kWidth + x]; }
    void set(int x, int y, std::uint8_t c) {
        pixels_[y * kWidth + x] = c;
        mark(y, x, x);
    }
    // Clipped writes: what lies off the screen is dropped.
    void plot(int x, int y, std::uint8_t c) {
        if (inside(x, y)) set(x, y, c);
    }
    void fillSpan(int y, int x1, int x2, std::uint8_t c);
    void fill(std::uint8_t c);

    // Columns x1..x2 (on the screen, x1 <= x2) of row y for writing; they are recorded as changed.
    std::uint8_t* writeSpan(int y, int x1, int x2) {
        mark(y, x1, x2);
        return pixels_.data() + y * kWidth + x1;
    }
    // A whole row for writing: all of it is recorded as changed.
    std::uint8_t* row(int y) { return writeSpan(y, 0, kWidth - 1); }
    const std::uint8_t* row(int y) const { return pixels_.data() + y * kWidth; }
    const std::uint8_t* data() const { return pixels_.data(); }

    // Bumped by every write, so that a backend knows when the picture changed.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // The record of writes since it was last cleared: the rows changedTop()..changedBottom() hold
    // every changed row (none when changedTop() > changedBottom()), each with its span.
    bool changed() const { return changedTop_ <= changedBottom_; }
    int changedTop() const { return changedTop_; }
    int changedBottom() const { return changedBottom_; }
    Span changedSpan(int y) const { return changes_[y]; }
    // The window has been sent what the record holds. The record belongs to whoever shows the
    // screen, not to the picture, hence const.
    void clearChanges() const;

  private:
    void mark(int y, int x1, int x2) {
        Span& s = changes_[y];
        s.left = std::min(s.left, static_cast<std::int16_t>(x1));
        s.right = std::max(s.right, static_cast<std::int16_t>(x2));
        changedTop_ = std::min(changedTop_, y);
        changedBottom_ = std::max(changedBottom_, y);
        ++version_;
    }

    std::array<std::uint8_t, kWidth * kHeight> pixels_;
    std::uint64_t version_ = 0;
    mutable std::array<Span, kHeight> changes_{};
    mutable int changedTop_ = kHeight, changedBottom_ = -1;
};

} // namespace dos
