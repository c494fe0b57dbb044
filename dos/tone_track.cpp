#include "dos/tone_track.h"

namespace dos {

namespace {
constexpr std::uint64_t kNsPerSecond = 1'000'000'000;
// After this much silence beyond the latency the mapping of clocks is dropped, so that the next
// tone is placed afresh and the two clocks cannot drift apart.
constexpr std::uint64_t kReanchorNs = 100'000'000;
} // namespace

ToneTrack::ToneTrack(int sampleRate, std::uint64_t latencyNs)
    : rate_(static_cast<std::uint64_t>(sampleRate > 0 ? sampleRate : 1)), latency_(latencyNs) {}

void ToneTrack::set(std::uint64_t atNs, unsigned hz) {
    std::lock_guard lock(m_);
    pending_.push_back({atNs, hz});
}

void ToneTrack::render(std::int16_t* out, int n) {
    std::lock_guard lock(m_);
    const std::uint64_t reanchorSamples = (latency_ + kReanchorNs) * rate_ / kNsPerSecond;
    for (int i = 0; i < n; ++i) {
        if (!anchored_ && !pending_.empty()) {
            anchored_ = true;
            anchor_ = pending_.front().at;
            sample_ = 0;
        }
        if (anchored_) {
            // A change at program time `at` is heard one latency after the anchor's sample.
            const std::uint64_t t = anchor_ + sample_ * kNsPerSecond / rate_;
            while (!pending_.empty() && pending_.front().at + latency_ <= t) {
                const unsigned hz = pending_.front().hz;
                if (hz != hz_) sounding_ = 0;
                hz_ = hz;
                pending_.pop_front();
            }
            ++sample_;
        }
        if (hz_ == 0) {
            out[i] = 0;
            ++silent_;
            if (anchored_ && pending_.empty() && silent_ > reanchorSamples) anchored_ = false;
            continue;
        }
        // A square wave that starts with the first half of its period at every new tone.
        const bool secondHalf = (sounding_ * hz_ * 2 / rate_) % 2 == 1;
        out[i] = secondHalf ? static_cast<std::int16_t>(-kAmplitude) : kAmplitude;
        ++sounding_;
        silent_ = 0;
    }
}

std::uint64_t ToneTrack::silentNs() const {
    std::lock_guard lock(m_);
    if (hz_ != 0 || !pending_.empty()) return 0;
    return silent_ * kNsPerSecond / rate_;
}

void ToneTrack::restart() {
    std::lock_guard lock(m_);
    anchored_ = false;
    hz_ = 0;
    silent_ = 0;
}

} // namespace dos
