// The run time's random generator: its sequence from a program's start, the rounding of its reals,
// and the reseed from the time of day.
#include "dos/run_random.h"

#include <cstdint>

#include "dos_test.h"

namespace dos::test {
namespace {

// The first eight steps from seed 0, computed independently of this code: the seed, the real it
// gives (the seed over 2^32) and the bit (the real rounded).
TEST(RunTimeRandom, SequenceFromSeedZero) {
    struct Step {
        std::uint32_t seed;
        double real;
        int bit;
    };
    const Step steps[] = {
        {1u, 2.3283064365386963e-10, 0},       {134775814u, 0.031379939522594213, 0},
        {3698175007u, 0.8610484672244638, 1},  {870078620u, 0.20258096512407064, 0},
        {1172187917u, 0.2729212671983987, 0},  {2884733762u, 0.6716544185765088, 1},
        {1368768587u, 0.31869127112440765, 0}, {694906232u, 0.16179546527564526, 0},
    };
    RunTimeRandom reals, bits;
    EXPECT_EQ(reals.seed(), 0u) << "a fresh generator starts from seed 0";
    for (const Step& s : steps) {
        EXPECT_EQ(reals.Real(), s.real) << s.seed;
        EXPECT_EQ(reals.seed(), s.seed);
        EXPECT_EQ(bits.Bit(), s.bit) << s.seed;
        EXPECT_EQ(bits.seed(), s.seed) << "a bit takes one step, like a real";
    }
}

// The seeds just before 2^31 - 1, 2^31 and 2^32 - 1: a bit is 1 from the real 0.5 on, and the
// largest real stays below 1.
TEST(RunTimeRandom, BitTurnsAtOneHalfAndRealsStayBelowOne) {
    struct Case {
        std::uint32_t before;
        double real;
        int bit;
    };
    const Case cases[] = {
        {3445665382u, 0.49999999976716936, 0},
        {2796574515u, 0.5, 1},
        {1298181734u, 0.9999999997671694, 1},
    };
    for (const Case& c : cases) {
        RunTimeRandom r;
        r.setSeed(c.before);
        EXPECT_EQ(r.Real(), c.real) << c.before;
        r.setSeed(c.before);
        EXPECT_EQ(r.Bit(), c.bit) << c.before;
    }
}

TEST(RunTimeRandom, RoundsHalvesAwayFromZero) {
    struct Case {
        double v;
        std::int32_t rounded;
    };
    const Case cases[] = {{0.5, 1}, {0.4999999, 0}, {2.5, 3}, {-2.5, -3}, {-0.4999999, 0}, {8.4999, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.v), c.rounded) << c.v;
}

class RandomizeTest : public DosTest {};

TEST_F(RandomizeTest, SeedIsTheTimeOfDayInTwoHalves) {
    struct Case {
        TimeOfDay time;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {{13, 45, 7, 89}, (7u * 256 + 89) << 16 | (13u * 256 + 45)},
        {{0, 0, 0, 0}, 0},
        {{23, 59, 59, 99}, (59u * 256 + 99) << 16 | (23u * 256 + 59)},
    };
    for (const Case& c : cases) {
        backend.setTimeOfDay(c.time);
        RunTimeRandom r;
        r.setSeed(12345);
        r.Randomize();
        EXPECT_EQ(r.seed(), c.seed) << c.time.hour << ":" << c.time.minute;
    }
}

TEST_F(RandomizeTest, TheClockMovesTheSeed) {
    backend.setTimeOfDay({10, 0, 0, 0});
    Delay(1230);
    RunTimeRandom r;
    r.Randomize();
    EXPECT_EQ(r.seed(), (1u * 256 + 23) << 16 | (10u * 256));
}

} // namespace
} // namespace dos::test
