// The speaker of the SDL backend heard through SDL's disk audio driver: each tone lasts the delays
// between its changes to within a sample or so, however short, and after its linger of silence the
// device is closed, so that waiting costs the audio side no wake-ups. The program's clock is real
// here; the speaker lingers a tenth of a second instead of the programs' second, and the waits for
// its close scale with that, so that the test takes well under a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dos/sdl_backend.h"

namespace dos {
namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr double kSamplesPerMs = 44.1;
// Every silence before the last is well within the linger, so the device stays open until then.
constexpr std::uint64_t kLinger = 100 * kMs;

std::vector<std::int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s))
        samples.push_back(s);
    return samples;
}

// The lengths of the stretches of sound, in samples.
std::vector<std::size_t> SoundLengths(const std::vector<std::int16_t>& samples) {
    std::vector<std::size_t> lengths;
    bool sounding = false;
    for (std::int16_t s : samples) {
        if (s != 0 && !sounding) lengths.push_back(0);
        if (s != 0) ++lengths.back();
        sounding = s != 0;
    }
    return lengths;
}

TEST(SdlToneTest, TicksAndTonesLastTheirDelaysAndSilenceClosesTheDevice) {
    // A file of this process's own: other builds may run this test at the same time.
    const std::string file = ::testing::TempDir() + "sdl_tone_test." + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The disk driver sleeps a whole number of milliseconds a buffer: 3 for 2.9 ms of sound keeps
    // it a little behind the real clock, as a sound card is never ahead of it.
    setenv("SDL_DISKAUDIODELAY", "3", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        SdlBackend backend("sdl_tone_test", kLinger);
        ASSERT_TRUE(backend.openDisplay());
        for (int k = 0; k < 20; ++k) {
            backend.tone(500);
            backend.delay(1 * kMs);
            backend.tone(0);
            backend.delay(5 * kMs);
        }
        backend.delay(20 * kMs);
        backend.tone(1000);
        backend.delay(100 * kMs);
        backend.tone(0);
        // The device closes one linger after the last tone; what it wrote is there from then on. Open,
        // it would write a buffer every 3 ms of the wait after that.
        backend.delay(kLinger * 3 / 2);
        const auto written = std::filesystem::file_size(file);
        backend.delay(kLinger);
        EXPECT_EQ(std::filesystem::file_size(file), written) << "the closed device wrote nothing more";
    }
    const auto lengths = SoundLengths(ReadSamples(file));
    ASSERT_EQ(lengths.size(), 21u) << "twenty ticks and a tone, with silence between them";
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_GE(lengths[k], static_cast<std::size_t>(0.5 * kSamplesPerMs)) << "tick " << k;
        EXPECT_LE(lengths[k], static_cast<std::size_t>(1.5 * kSamplesPerMs)) << "tick " << k;
    }
    EXPECT_NEAR(static_cast<double>(lengths[20]), 100 * kSamplesPerMs, kSamplesPerMs) << "100 ms at 1000 Hz";
    std::remove(file.c_str());
}

} // namespace
} // namespace dos
