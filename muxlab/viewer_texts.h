#pragma once
// The two texts that muxlab's viewers show, one entry a screen line (empty lines included). Each
// line holds at most 46 characters, all of them in the DOS Cyrillic code page, and fits the
// viewer's panel in Triplex size 3.
#include <array>
#include <string_view>

namespace muxlab {

inline constexpr int kTheoryLines = 77, kGuideLines = 132, kMaxLineLength = 46;

extern const std::array<std::string_view, kTheoryLines> kTheoryText;
extern const std::array<std::string_view, kGuideLines> kGuideText;

} // namespace muxlab
