// The speaker's audio device on SDL's disk audio driver: open while a tone sounds and for a second of
// silence after it, closed from then on until the next tone. Times are given, not waited for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "dos/sdl_speaker.h"

namespace dos {
namespace {

constexpr std::uint64_t kMs = 1'000'000;

TEST(SdlSpeaker, DeviceIsClosedAfterASecondOfSilenceAndOpenedAgainByTheNextTone) {
    const std::string file = ::testing::TempDir() + "sdl_speaker_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlSpeaker speaker;
        EXPECT_FALSE(speaker.open());
        speaker.tone(0, 0);
        EXPECT_FALSE(speaker.open()) << "silence opens nothing";

        speaker.tone(500, 10 * kMs);
        ASSERT_TRUE(speaker.open()) << SDL_GetError();
        EXPECT_TRUE(speaker.sounding());
        EXPECT_FALSE(speaker.closeDue());
        speaker.idle(5000 * kMs);
        EXPECT_TRUE(speaker.open()) << "a sounding tone keeps the device";

        speaker.tone(0, 5000 * kMs);
        EXPECT_FALSE(speaker.sounding());
        EXPECT_EQ(speaker.closeDue(), 5000 * kMs + SdlSpeaker::kLinger);
        speaker.tone(0, 5500 * kMs); // silence again: the silence still counts from its start
        speaker.idle(5000 * kMs + SdlSpeaker::kLinger - 1);
        EXPECT_TRUE(speaker.open());
        speaker.idle(5000 * kMs + SdlSpeaker::kLinger);
        EXPECT_FALSE(speaker.open());
        EXPECT_FALSE(speaker.closeDue());

        speaker.tone(1000, 9000 * kMs);
        EXPECT_TRUE(speaker.open());
        speaker.tone(0, 9001 * kMs);
        speaker.tone(200, 9500 * kMs); // a tone within the second keeps the device open
        speaker.tone(0, 9600 * kMs);
        speaker.idle(9001 * kMs + SdlSpeaker::kLinger);
        EXPECT_TRUE(speaker.open());
        speaker.idle(9600 * kMs + SdlSpeaker::kLinger);
        EXPECT_FALSE(speaker.open());
    }
    SDL_Quit();
    std::remove(file.c_str());
}

} // namespace
} // namespace dos
