#include "dos/sdl_speaker.h"

#include <SDL.h>

namespace dos {

SdlSpeaker::~SdlSpeaker() {
    close();
}

void SdlSpeaker::tone(unsigned hz, std::uint64_t now) {
    if (hz == 0 && hz_.load() != 0) silentSince_ = now;
    hz_ = hz;
    if (hz != 0 && !device_ && !failed_) failed_ = !openDevice();
}

bool SdlSpeaker::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlSpeaker::fill;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sampleRate_ = have.freq;
    phase_ = 0;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::optional<std::uint64_t> SdlSpeaker::closeDue() const {
    if (!device_ || sounding()) return std::nullopt;
    return silentSince_ + kLinger;
}

void SdlSpeaker::idle(std::uint64_t now) {
    if (const auto due = closeDue(); due && now >= *due) close();
}

void SdlSpeaker::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // The subsystem goes too: a sound server's connection has threads of its own.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::fill(void* self, std::uint8_t* stream, int len) {
    auto* s = static_cast<SdlSpeaker*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const unsigned hz = s->hz_.load();
    for (int i = 0; i < len / 2; ++i) {
        if (hz == 0) {
            out[i] = 0;
            continue;
        }
        s->phase_ += static_cast<double>(hz) / s->sampleRate_;
        if (s->phase_ >= 1.0) s->phase_ -= 1.0;
        out[i] = s->phase_ < 0.5 ? 4000 : -4000;
    }
}

} // namespace dos
