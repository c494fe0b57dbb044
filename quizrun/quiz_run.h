#pragma once
// The rules of one quiz run that need no window: the draw of a question, the text broken into lines,
// the answer check and the result text.
#include "common/fresh_random.h"
#include "quizrun/question_bank.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quizrun {

inline constexpr int dlina_stroki = 63; // characters in one displayed piece of a question line

// Positions 1 to 10 of a test; entry 0 is unused.
using Positions = std::array<int, kFullTest + 1>;
using Marks = std::array<bool, kFullTest + 1>;

// Reseeds `rng` and draws the bank index (1 to kol) for position `nomer`: the first draw right after
// the reseed, redraws without reseeding while the index was asked at positions 1 to `nomer`. When
// every index is taken there, the entry left at `nomer` by an earlier run is ignored. Returns 0 when
// no question is left at all (never loops without end).
int drawQuestion(lab::RandomGenerator& rng, int kol, const Positions& zadannye, int nomer);

// The question's text slots cut into pieces of dlina_stroki characters, as UTF-8 lines: every slot
// gives length / 63 + 1 pieces, so an empty slot is an empty line and there are at least 10 lines.
std::vector<std::string> questionLines(const tvse_voprosy& q);

// Exact, case-sensitive comparison of the typed text (UTF-8) with the answer lines read.
bool isAccepted(const tvse_voprosy& q, std::string_view typed);

// The text of the result box, its lines separated by line feeds.
std::string resultText(int right, int wrong, std::int32_t launches);

} // namespace quizrun
