#pragma once
// The numbers of the controls laid over the coder's block diagram, the same in the demonstration
// (its labels, Label<n>) and in the practice (its boxes, Edit<n>): the keys of БКЭ into ГЭН1 from 3
// and into ГЭН2 from 23 and the outputs of БВС from 43, each a row by weight 1024 down to 1; the
// sign bit of ЦР 14 with code bits 2 to 8 after it; the comparator's output 22. Plain numbers
// without Qt, as the practice checks name their boxes by them too.
namespace coderlab::pictures {

inline constexpr int kGen1Key = 3, kSign = 14, kComparator = 22, kGen2Key = 23, kSelect = 43;
// A row of keys or outputs holds one control per reference weight; the register one per code bit.
inline constexpr int kRowLength = 11, kCodeBits = 8;
// One past the highest number.
inline constexpr int kNumberEnd = kSelect + kRowLength;

// The numbers 3 to 33 follow each other without a gap.
static_assert(kGen1Key + kRowLength == kSign && kSign + kCodeBits == kComparator &&
              kComparator + 1 == kGen2Key);

// Whether `n` numbers a control of the diagram.
constexpr bool IsNumbered(int n) {
    return (n >= kGen1Key && n < kGen2Key + kRowLength) || (n >= kSelect && n < kNumberEnd);
}

} // namespace coderlab::pictures
