// The speaker's samples: tones start and stop at the sample their times give, whatever the buffer.
#include "dos/tone_track.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dos::test {
namespace {

constexpr int kRate = 44100;
constexpr std::uint64_t kMs = 1'000'000, kLatency = 20 * kMs;

// Runs of sound in `samples`: where each starts and how many samples it lasts.
struct Sound {
    std::size_t start, length;
    friend bool operator==(const Sound&, const Sound&) = default;
};
std::vector<Sound> Sounds(const std::vector<std::int16_t>& samples) {
    std::vector<Sound> runs;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (runs.empty() || runs.back().start + runs.back().length != i) runs.push_back({i, 0});
        ++runs.back().length;
    }
    return runs;
}

std::vector<std::int16_t> Render(ToneTrack& track, std::size_t total, int buffer) {
    std::vector<std::int16_t> out(total);
    for (std::size_t at = 0; at < total; at += static_cast<std::size_t>(buffer))
        track.render(out.data() + at, static_cast<int>(std::min<std::size_t>(buffer, total - at)));
    return out;
}

std::size_t Samples(std::uint64_t ns) {
    return static_cast<std::size_t>(ns * kRate / 1'000'000'000);
}

TEST(ToneTrackTest, TwentyTicksOfOneMillisecondInAnyBuffer) {
    std::vector<Sound> first;
    for (int buffer : {1, 37, 128, 512, 4096}) {
        SCOPED_TRACE(buffer);
        ToneTrack track(kRate, kLatency);
        const std::uint64_t start = 5000 * kMs; // the program's clock is well on
        for (int k = 0; k < 20; ++k) {
            track.set(start + k * 23 * kMs, 500);
            track.set(start + k * 23 * kMs + kMs, 0);
        }
        const auto runs = Sounds(Render(track, Samples(600 * kMs), buffer));
        ASSERT_EQ(runs.size(), 20u);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            // 44.1 samples a millisecond; each tick placed by its own time, a latency after the start.
            EXPECT_GE(runs[k].length, 44u);
            EXPECT_LE(runs[k].length, 45u);
            EXPECT_NEAR(static_cast<double>(runs[k].start),
                        static_cast<double>(Samples(kLatency + k * 23 * kMs)), 1.0);
        }
        if (first.empty()) first = runs;
        EXPECT_EQ(runs, first) << "the same samples whatever the buffer";
    }
}

TEST(ToneTrackTest, ToneLengthsAndTheWave) {
    struct Case {
        unsigned hz;
        std::uint64_t ms;
        std::size_t halfPeriod; // samples, rounded down
    };
    for (const Case& c : {Case{1000, 100, 22}, Case{200, 500, 110}, Case{500, 1, 44}}) {
        SCOPED_TRACE(c.hz);
        ToneTrack track(kRate, kLatency);
        track.set(0, c.hz);
        track.set(c.ms * kMs, 0);
        const auto out = Render(track, Samples(kLatency + c.ms * kMs) + 2000, 512);
        std::size_t sounding = 0, firstFlip = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] == 0) continue;
            if (!sounding) {
                EXPECT_EQ(out[i], ToneTrack::kAmplitude) << "a tone starts high";
                EXPECT_EQ(i, Samples(kLatency)) << "one latency after the first sample, from time 0 too";
            }
            if (out[i] < 0 && !firstFlip) firstFlip = sounding;
            ++sounding;
        }
        EXPECT_NEAR(static_cast<double>(sounding), c.ms * 44.1, 1.0);
        if (c.ms > 1) {
            EXPECT_TRUE(firstFlip == c.halfPeriod || firstFlip == c.halfPeriod + 1) << firstFlip;
        }
    }
}

TEST(ToneTrackTest, ChangesThatComeWhileRenderingKeepTheirTimes) {
    // The renderer runs a latency behind the program, so every change reaches it in time.
    ToneTrack track(kRate, kLatency);
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> buffer(256);
    const std::uint64_t bufferNs = 256ull * 1'000'000'000 / kRate;
    const std::uint64_t start = 1000 * kMs;
    std::uint64_t now = start;
    track.set(now, 500);
    std::uint64_t changes = 1;
    while (out.size() < Samples(400 * kMs)) {
        track.render(buffer.data(), 256);
        out.insert(out.end(), buffer.begin(), buffer.end());
        now += bufferNs;
        // On, off, on, ... every 10 ms, each set once the program's clock has reached its time.
        while (changes < 20 && start + changes * 10 * kMs <= now) {
            track.set(start + changes * 10 * kMs, changes % 2 ? 0 : 500);
            ++changes;
        }
    }
    const auto runs = Sounds(out);
    ASSERT_EQ(runs.size(), 10u);
    for (const Sound& r : runs)
        EXPECT_NEAR(static_cast<double>(r.length), 441.0, 1.0);
}

TEST(ToneTrackTest, SilenceIsCountedAndAfterARestartTheNextToneIsPlacedAfresh) {
    ToneTrack track(kRate, kLatency);
    EXPECT_EQ(track.silentNs(), 0u);
    track.set(1000 * kMs, 1000);
    EXPECT_EQ(track.silentNs(), 0u) << "a tone is waiting";
    track.set(1010 * kMs, 0);
    Render(track, Samples(kLatency + 10 * kMs), 512);
    EXPECT_EQ(track.silentNs(), 0u);
    Render(track, Samples(kLatency + 500 * kMs), 512);
    EXPECT_NEAR(static_cast<double>(track.silentNs()), static_cast<double>(kLatency + 500 * kMs), 1e5);
    track.restart();
    // Far later on the program's clock: heard one latency after the buffer it reaches.
    track.set(90'000 * kMs, 500);
    track.set(90'001 * kMs, 0);
    const auto runs = Sounds(Render(track, Samples(100 * kMs), 512));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(static_cast<double>(runs[0].start), static_cast<double>(Samples(kLatency)), 1.0);
}

} // namespace
} // namespace dos::test
