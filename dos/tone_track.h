#pragma once
// The speaker's square wave as a stream of samples. The program switches the tone on and off at
// times of its own clock (the one its delays move); the audio callback renders samples a fixed
// latency behind those times, so that every tone starts and stops at the sample its time gives,
// however short it is and whatever the callback's buffer size. Thread-safe between the one thread
// that sets tones and the one that renders.
#include <cstdint>
#include <deque>
#include <mutex>

namespace dos {

class ToneTrack {
  public:
    static constexpr std::int16_t kAmplitude = 4000;

    // `latencyNs`: how far the rendered sound runs behind the program's clock; the program's tone
    // changes must reach the track within that time to be heard at their exact sample.
    ToneTrack(int sampleRate, std::uint64_t latencyNs);

    // The speaker at `hz` (0: silence) from `atNs` on the program's clock.
    void set(std::uint64_t atNs, unsigned hz);
    // The next `n` samples. After silence the first tone change is heard one latency after the
    // first sample of this buffer; the later ones keep their distances from it.
    void render(std::int16_t* out, int n);
    // Rendered silence since the last sound, with no tone change waiting (0 while sounding).
    std::uint64_t silentNs() const;
    // Forgets the clock mapping (the device was closed): the next tone change starts it anew.
    void restart();

  private:
    struct Change {
        std::uint64_t at;
        unsigned hz;
    };

    const std::uint64_t rate_;
    const std::uint64_t latency_;
    mutable std::mutex m_;
    std::deque<Change> pending_;
    bool anchored_ = false;
    std::uint64_t anchor_ = 0; // program time of sample 0 since the anchoring, one latency early
    std::uint64_t sample_ = 0; // samples rendered since then
    std::uint64_t silent_ = 0; // samples of silence since the last sound
    unsigned hz_ = 0;
    std::uint64_t sounding_ = 0; // samples since the tone started
};

} // namespace dos
