#pragma once
// A pixel position on a picture of the DOS stand-in: column x, row y, origin top left.

namespace dos {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace dos
