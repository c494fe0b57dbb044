#pragma once
// The speaker on SDL's audio: a square wave of the frequency last set. The device is opened at the
// first tone and closed after kLinger of silence, since an open device, even paused, wakes its
// thread every buffer; a program that waits in silence then costs nothing.
#include <atomic>
#include <cstdint>
#include <optional>

namespace dos {

class SdlSpeaker {
  public:
    static constexpr std::uint64_t kLinger = 1'000'000'000; // ns of silence before the device closes

    SdlSpeaker() = default;
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    // A tone of `hz`, or silence for 0, from `now` (ns on the caller's clock).
    void tone(unsigned hz, std::uint64_t now);
    bool sounding() const { return hz_.load() != 0; }
    bool open() const { return device_ != 0; }
    // When the device is due to close (ns on the caller's clock): nothing while it sounds or is closed.
    std::optional<std::uint64_t> closeDue() const;
    // Closes the device once its silence has lasted kLinger at `now`.
    void idle(std::uint64_t now);
    void close();

  private:
    bool openDevice();
    static void fill(void* self, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    bool failed_ = false;
    std::atomic<unsigned> hz_{0};
    std::uint64_t silentSince_ = 0;
    double phase_ = 0; // of the wave, touched only by the audio thread while the device is open
    int sampleRate_ = 44100;
};

} // namespace dos
