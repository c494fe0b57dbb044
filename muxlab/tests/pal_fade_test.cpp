// The palette fades: steps, retraces, scaling, the entries written, and the adapter without a VGA.
#include <map>
#include <set>
#include <vector>

#include "mux_test.h"

namespace muxlab::test {
namespace {

using Batch = std::vector<dos::HeadlessBackend::DacWrite>;

class PalFadeTest : public MuxTest {
  protected:
    PalFadeTest() { StartGraphics(); }

    // The DAC writes since `from`, grouped by the moment they were made.
    std::vector<Batch> Batches(std::size_t from = 0) const {
        // Relies on the clock: the writes of one step share a moment and different steps do not.
        // The map also puts the batches in order of time.
        std::map<std::uint64_t, Batch> byTime;
        const auto& writes = backend.dacWrites();
        for (std::size_t i = from; i < writes.size(); ++i)
            byTime[writes[i].at].push_back(writes[i]);
        std::vector<Batch> out;
        for (auto& [at, batch] : byTime)
            out.push_back(batch);
        return out;
    }

    // A copy of all 256 entries, to compare the state before and after a fade.
    std::array<dos::Rgb6, 256> Dac() const {
        std::array<dos::Rgb6, 256> d;
        for (int i = 0; i < 256; ++i)
            d[i] = m.vga.dac(i);
        return d;
    }
};

// Sixteen entries for seventeen writes. Entry 6 is missing because no register selects it; brown
// is at entry 20.
const std::set<int> kSelectedEntries = {0, 1, 2, 3, 4, 5, 7, 20, 56, 57, 58, 59, 60, 61, 62, 63};

TEST_F(PalFadeTest, EachFadeIsThirtyThreeBatchesOfSeventeenWritesAtTheirOwnRetraces) {
    // The order matters: FadeIn brings back what FadeOut read before it.
    for (auto fade : {&FadeOut, &FadeIn}) {
        const std::size_t writesBefore = backend.dacWrites().size(),
                          retracesBefore = backend.retraces().size();
        fade();
        const auto batches = Batches(writesBefore);
        ASSERT_EQ(batches.size(), 33u);
        ASSERT_EQ(backend.retraces().size() - retracesBefore, 33u);
        // A set, so two steps at the same moment would make it smaller than 33.
        const std::set<std::uint64_t> retraces(backend.retraces().begin() + retracesBefore,
                                               backend.retraces().end());
        EXPECT_EQ(retraces.size(), 33u) << "one retrace per step";
        for (const Batch& b : batches) {
            ASSERT_EQ(b.size(), 17u);
            EXPECT_TRUE(retraces.count(b.front().at)) << "a batch that does not start at a retrace";
            std::set<int> entries;
            for (const auto& w : b)
                entries.insert(w.index);
            // 16 palette registers and the border: register 0 and the border both select entry 0.
            EXPECT_EQ(entries, kSelectedEntries);
        }
    }
}

// Worked through for level 62: 63 * 62 / 64 = 61.03 gives 61, and brown's 42, 21, 1 give 40, 20,
// 0. A component of 1 is gone at the first step below 64.
TEST_F(PalFadeTest, ComponentsScaleByLevelOverSixtyFourRoundedDown) {
    // Entry 63 (white) is 63, 63, 63; give entry 20 (brown) uneven components.
    m.vga.setDac(20, {42, 21, 1});
    FadeOut();
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 33u);
    // Finds the first write of the entry in that step. A missing one fails the test and returns
    // black, so that the run can go on.
    auto written = [&](int step, int entry) {
        for (const auto& w : batches[step])
            if (w.index == entry) return w.colour;
        ADD_FAILURE() << "entry " << entry << " not written at step " << step;
        return dos::Rgb6{};
    };
    // Step k has level 64 - 2k.
    EXPECT_EQ(written(0, 63), (dos::Rgb6{63, 63, 63}));
    EXPECT_EQ(written(1, 63), (dos::Rgb6{61, 61, 61}));  // level 62
    EXPECT_EQ(written(16, 63), (dos::Rgb6{31, 31, 31})); // level 32
    EXPECT_EQ(written(32, 63), (dos::Rgb6{0, 0, 0}));    // level 0
    EXPECT_EQ(written(1, 20), (dos::Rgb6{40, 20, 0}));
    EXPECT_EQ(written(16, 20), (dos::Rgb6{21, 10, 0}));
    // The same rule at every step, from level 64 (unchanged) down to 0.
    for (int step = 0; step < 33; ++step) {
        const int level = 64 - 2 * step;
        const dos::Rgb6 c = written(step, 20);
        EXPECT_EQ(c.r, 42 * level / 64);
        EXPECT_EQ(c.g, 21 * level / 64);
        EXPECT_EQ(c.b, 1 * level / 64);
    }
}

// After FadeOut the selected entries are all zero, so FadeIn cannot get the colours from the DAC:
// they must have been kept from the fade-out.
TEST_F(PalFadeTest, FadeInRestoresExactlyWhatFadeOutRead) {
    m.vga.setDac(3, {5, 50, 33});
    m.vga.setDac(59, {1, 2, 63});
    m.vga.setDac(6, {9, 9, 9}); // selected by no register: left alone
    const auto before = Dac();
    FadeOut();
    const auto dark = Dac();
    for (int i = 0; i < 256; ++i) {
        if (kSelectedEntries.count(i))
            EXPECT_EQ(dark[i], dos::Rgb6{}) << "entry " << i;
        else
            EXPECT_EQ(dark[i], before[i]) << "entry " << i;
    }
    // The levels rise again in the opposite order.
    const std::size_t from = backend.dacWrites().size();
    FadeIn();
    const auto batches = Batches(from);
    ASSERT_EQ(batches.size(), 33u);
    // The first step is still level 0, all black.
    for (const auto& w : batches.front())
        EXPECT_EQ(w.colour, dos::Rgb6{});
    // The last step has level 64, and v * 64 / 64 is v again, so rounding leaves no trace.
    EXPECT_EQ(Dac(), before);
}

// Leaves out StartGraphics, so the test has to call DetectVga itself before the fades.
class PalFadeNoVgaTest : public MuxTest {
  protected:
    PalFadeNoVgaTest() : MuxTest({.notVga = true}) {}
};

TEST_F(PalFadeNoVgaTest, BothFadesReturnAtOnceAndWriteNothing) {
    DetectVga();
    const auto before = m.vga.dac(15);
    const std::uint64_t t = backend.now();
    FadeOut();
    FadeIn();
    EXPECT_TRUE(backend.dacWrites().empty());
    EXPECT_TRUE(backend.retraces().empty());
    // The clock has not moved: the fades do not wait either.
    EXPECT_EQ(backend.now(), t);
    EXPECT_EQ(m.vga.dac(15), before);
}

} // namespace
} // namespace muxlab::test
