#pragma once
// The entries that pass each phase of a coding run for U = -37, box by box in the order of the
// checks: "N=d" for the box EditN, "E=v" for Uэт.
#include "coderlab/model/practice_checks.h"

#include <array>
#include <string>
#include <vector>

namespace coderlab::tests {

inline constexpr std::array<const char*, 16> kEntriesMinus37{
    "14=1 22=1",
    "14=0",
    "22=1 15=1 6=1 46=1 E=-128",
    "E=0 15=0 46=0 6=0",
    "16=1 6=0 46=0 22=0 8=1 48=1 E=-32",
    "16=1 8=1 48=1 E=-32",
    "17=1 8=0 48=0 4=0 44=0 6=0 46=0 22=1 7=1 47=1 E=-64",
    "17=0 8=1 48=1 7=0 47=0 E=-32",
    "18=1 22=1 9=1 49=1 E=-48",
    "18=0 9=0 49=0 E=-32",
    "19=1 22=1 10=1 50=1 E=-40",
    "19=0 10=0 50=0 E=-32",
    "20=1 22=0 11=1 51=1 E=-36",
    "20=1 E=-36",
    "21=1 22=1 12=1 52=1 E=-38",
    "21=0 12=0 52=0 E=-36",
};

// The entries that the checks ask for in every phase of a run for u, in the same form.
inline std::vector<std::string> EntriesOfRun(std::int32_t u) {
    WeighingCoder coder;
    coder.BeginRun(u);
    std::vector<std::string> out;
    for (int p = 1; p <= WeighingCoder::kPhases; ++p) {
        const CoderImage img = coder.ApplyPhase();
        std::string line;
        for (const Check& c : PhaseChecks(coder, img)) {
            const int n = BoxNumber(c, img.active);
            if (!line.empty()) line += ' ';
            line += n == 0 ? std::string("E") : std::to_string(n);
            line += '=';
            line += std::to_string(c.expected);
        }
        out.push_back(line);
    }
    return out;
}

} // namespace coderlab::tests
