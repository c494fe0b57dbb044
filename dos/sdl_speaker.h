#pragma once
// The speaker on SDL's audio: a square wave whose changes are placed at the samples their times give
// (dos/tone_track.h), played from a buffer of a few milliseconds. The device is opened at the
// first tone and closed after a while of silence (a second in the programs), since an open device,
// even paused, wakes its thread every buffer; a program that waits in silence then costs nothing.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "dos/tone_track.h"

namespace dos {

class SdlSpeaker {
  public:
    static constexpr std::uint64_t kLinger = 1'000'000'000; // the programs' linger: a second

    // `linger`: ns of silence before the device closes.
    explicit SdlSpeaker(std::uint64_t linger = kLinger) : linger_(linger) {}
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    static constexpr int kBufferSamples = 128;            // 2.9 ms at 44.1 kHz
    static constexpr std::uint64_t kLatency = 40'000'000; // how far the sound runs behind the tones

    // Opens the device for a tone of `hz` when it is closed (a while, the first time).
    void prepare(unsigned hz);
    // A tone of `hz`, or silence for 0, from `now` (ns on the caller's clock); opens the device
    // for a tone when it is closed.
    void tone(unsigned hz, std::uint64_t now);
    bool sounding() const { return hz_.load() != 0; }
    bool open() const { return device_ != 0; }
    // When the device is due to close (ns on the caller's clock): nothing while it sounds or is closed.
    std::optional<std::uint64_t> closeDue() const;
    // Closes the device once its silence has lasted the linger at `now`.
    void idle(std::uint64_t now);
    void close();
    // Buffers the device has asked for since it was first opened.
    std::uint64_t callbacks() const { return callbacks_.load(); }

  private:
    bool openDevice();
    static void fill(void* self, std::uint8_t* stream, int len);

    const std::uint64_t linger_;
    std::uint32_t device_ = 0;
    bool failed_ = false;
    std::atomic<unsigned> hz_{0};
    std::uint64_t silentSince_ = 0;
    std::unique_ptr<ToneTrack> track_; // while the device is open
    std::atomic<std::uint64_t> callbacks_{0};
};

} // namespace dos
