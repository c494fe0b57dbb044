// The reseed of the run time's generator from the time of day.
#include "muxlab/randomize.h"

#include <cstdint>

#include "mux_test.h"

namespace muxlab::test {
namespace {

TEST(RandomizeTest, SeedIsTheTimeOfDayInTwoHalves) {
    struct Case {
        dos::TimeOfDay time;
        std::uint32_t seed;
    };
    // Seconds and hundredths make the high half, hours and minutes the low one. 13:45:07.89 gives
    // 7 * 256 + 89 = 1881 and 13 * 256 + 45 = 3373.
    const Case cases[] = {
        {{13, 45, 7, 89}, (7u * 256 + 89) << 16 | (13u * 256 + 45)},
        {{0, 0, 0, 0}, 0},
        {{23, 59, 59, 99}, (59u * 256 + 99) << 16 | (23u * 256 + 59)},
    };
    for (const Case& c : cases) {
        Lab lab;
        lab.backend.setTimeOfDay(c.time);
        // Lab leaves the seed at 0, which midnight gives too; another value shows that Randomize
        // really sets it.
        Random.setSeed(12345);
        Randomize();
        EXPECT_EQ(Random.seed(), c.seed) << c.time.hour << ":" << c.time.minute;
    }
}

TEST(RandomizeTest, TheClockMovesTheSeed) {
    Lab lab;
    lab.backend.setTimeOfDay({10, 0, 0, 0});
    // 1230 ms is 1 second and 23 hundredths.
    dos::Delay(1230);
    Randomize();
    EXPECT_EQ(Random.seed(), (1u * 256 + 23) << 16 | (10u * 256));
}

} // namespace
} // namespace muxlab::test
