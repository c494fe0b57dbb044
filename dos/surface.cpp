/*
 * Writes clipped spans and whole-screen fills into the pixels while keeping the record of changed
 * columns that the window reads and then empties.
 */
#include "dos/surface.h"

#include <cstring>

namespace dos {

void Surface::fillSpan(int y, int x1, int x2, std::uint8_t c) {
    if (y < 0 || y >= kHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kWidth - 1);
    if (x1 > x2) return;
    std::memset(writeSpan(y, x1, x2), c, static_cast<std::size_t>(x2 - x1 + 1));
}

void Surface::fill(std::uint8_t c) {
    pixels_.fill(c);
    for (Span& s : changes_)
        s = {0, kWidth - 1};
    changedTop_ = 0;
    changedBottom_ = kHeight - 1;
    ++version_;
}

void Surface::clearChanges() const {
    // Rows outside these bounds are already empty, so resetting this range is enough.
    for (int y = changedTop_; y <= changedBottom_; ++y)
        changes_[y] = {};
    changedTop_ = kHeight;
    changedBottom_ = -1;
}

} // namespace dos
