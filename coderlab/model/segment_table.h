#pragma once
// The A-law segment table of the 8-bit weighing coder, in conditional units (the minimum step).
#include <array>

namespace coderlab {

struct Segment {
    int number;               // 0..7, code bits 2 to 4
    int base;                 // the lowest magnitude of the segment
    int quantStep;            // the quantisation step within the segment
    std::array<int, 4> steps; // the references that clocks 5, 6, 7 and 8 add to the base
};

inline constexpr std::array<Segment, 8> SegmentTable{{
    {0, 0, 1, {8, 4, 2, 1}},
    {1, 16, 1, {8, 4, 2, 1}},
    {2, 32, 2, {16, 8, 4, 2}},
    {3, 64, 4, {32, 16, 8, 4}},
    {4, 128, 8, {64, 32, 16, 8}},
    {5, 256, 16, {128, 64, 32, 16}},
    {6, 512, 32, {256, 128, 64, 32}},
    {7, 1024, 64, {512, 256, 128, 64}},
}};

// The eleven reference weights of the generators, largest first.
inline constexpr std::array<int, 11> ReferenceWeights{1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1};

// The segment whose base is `base` (0, 16, 32, ..., 1024), or the segment holding magnitude `base`.
constexpr const Segment& segmentOf(long long magnitude) {
    for (int i = 7; i > 0; --i)
        if (magnitude >= SegmentTable[i].base) return SegmentTable[i];
    return SegmentTable[0];
}

} // namespace coderlab
