#include "dos/surface.h"

#include <algorithm>
#include <cstring>

namespace dos {

void Surface::fillSpan(int y, int x1, int x2, std::uint8_t c) {
    if (y < 0 || y >= kHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kWidth - 1);
    if (x1 > x2) return;
    std::memset(row(y) + x1, c, static_cast<std::size_t>(x2 - x1 + 1));
}

} // namespace dos
