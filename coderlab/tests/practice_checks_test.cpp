/*
 * Compares the entries that the checks demand in a coding run with lists worked out in advance.
 * EntriesOfRun plays a whole run for one input value and returns a line of text per phase. One
 * test goes through all the phases for -37, the other picks single phases of runs for other
 * values.
 */
#include "coderlab/model/practice_checks.h"
#include "coderlab/tests/practice_entries.h"

#include <gtest/gtest.h>

#include <vector>

using namespace coderlab;

using tests::EntriesOfRun;

TEST(PracticeChecks, MinusThirtySevenAsksTheEntriesOfEachPhaseInOrder) {
    const std::vector<std::string> got = EntriesOfRun(-37);
    // Phases count from 1 and the vector from 0, hence p - 1. Texts are compared whole, so the
    // order of the boxes matters too.
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(got[p - 1], tests::kEntriesMinus37[p - 1]) << "phase " << p;
}

TEST(PracticeChecks, PhasesOfOtherRuns) {
    struct Case {
        std::int32_t u;
        int phase;
        const char* entries;
    };
    // For 1500 the last row gives E = 1024 + 256 + 128 + 64 = 1472. The 512 tried in phase 9
    // (E=1536) is gone again in phase 10.
    for (const Case& c : std::vector<Case>{
             // Keys on the ГЭН2 side for positive values.
             {1500, 3, "22=0 15=1 26=1 46=1 E=128"},
             {1500, 4, "15=1 46=1 E=128 26=1"},
             {1500, 6, "16=1 24=1 44=1 E=512"},
             {1500, 8, "17=1 23=1 43=1 E=1024"},
             {1500, 9, "18=1 22=1 24=1 44=1 E=1536"},
             {1500, 10, "18=0 24=0 44=0 E=1024"},
             {1500, 11, "19=1 22=0 25=1 45=1 E=1280"},
             {1500, 12, "19=1 E=1280"},
             {1500, 16, "21=1 E=1472"},
             // X = 1, Y = 0: 128 comes back on, 512 goes off; Z = 0 above 128 switches 256 off.
             {200, 6, "16=0 26=1 46=1 24=0 44=0 E=128"},
             {200, 8, "17=0 26=1 46=1 25=0 45=0 E=128"},
             // Segment 0: Uэт 0 in the end phases of clocks 2 to 4; 0 counts as negative.
             {5, 4, "E=0 15=0 46=0 26=0"},
             {5, 6, "16=0 28=0 48=0 E=0"},
             {5, 8, "17=0 29=0 49=0 E=0"},
             {5, 9, "18=1 22=1 30=1 50=1 E=8"},
             {5, 13, "20=1 22=1 32=1 52=1 E=6"},
             {-2147483647 - 1, 1, "14=1 22=1"},
             {-2147483647 - 1, 16, "21=1 E=-1984"},
         }) {
        EXPECT_EQ(EntriesOfRun(c.u)[c.phase - 1], c.entries) << "U " << c.u << " phase " << c.phase;
    }
}
