#include "dos/sdl_speaker.h"

#include <SDL.h>

namespace dos {

SdlSpeaker::~SdlSpeaker() {
    close();
}

void SdlSpeaker::prepare(unsigned hz) {
    if (hz != 0 && !device_ && !failed_) failed_ = !openDevice();
}

void SdlSpeaker::tone(unsigned hz, std::uint64_t now) {
    prepare(hz);
    if (hz == 0 && hz_.load() != 0) silentSince_ = now;
    hz_ = hz;
    if (track_) track_->set(now, hz);
}

bool SdlSpeaker::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SdlSpeaker::fill;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The callback does not run before the device is unpaused.
    track_ = std::make_unique<ToneTrack>(have.freq, kLatency);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::optional<std::uint64_t> SdlSpeaker::closeDue() const {
    if (!device_ || sounding()) return std::nullopt;
    return silentSince_ + linger_;
}

void SdlSpeaker::idle(std::uint64_t now) {
    if (const auto due = closeDue(); due && now >= *due) close();
}

void SdlSpeaker::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_); // the callback has returned and is not called again
    device_ = 0;
    track_.reset();
    // The subsystem goes too: a sound server's connection has threads of its own.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::fill(void* self, std::uint8_t* stream, int len) {
    auto* s = static_cast<SdlSpeaker*>(self);
    ++s->callbacks_;
    s->track_->render(reinterpret_cast<std::int16_t*>(stream), len / 2);
}

} // namespace dos
