/*
 * Plays sound clips for components over a fixed set of SDL_mixer channels. A source takes a
 * channel when it first plays, keeps it even after the clip has run out, and gives it back when
 * stopped or disabled. The mixer loads a clip's WAV file on its first play and holds it until the
 * mixer itself ends. Channel -1 means none, and nothing sounds on it.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // When all channels are taken this stays -1, and the next Play tries again.
    if (_channel < 0) _channel = Mixer::Instance->TakeChannel();
    Mixer::Instance->Play(_channel, *clip, loop, _muted ? 0 : volume);
}

void AudioSource::Stop() {
    // The channel is forgotten as it is released, so a second Stop cannot free one that another
    // source has taken since.
    Mixer::Instance->Release(std::exchange(_channel, -1));
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    Mixer::Instance->SetVolume(_channel, muted ? 0 : volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

Mixer::Mixer(std::string soundFolder) : _soundFolder(std::move(soundFolder)) {
    if (_soundFolder.empty()) return;
    // The sounds' own format, so that they are held without being blown up.
    _open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(Channels);
    } else {
        Log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    }
}

Mixer::~Mixer() {
    if (!_open) return;
    // Chunks are freed once no channel plays them, and before the device closes.
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::TakeChannel() {
    const auto free = std::ranges::find(_taken, false);
    if (free == _taken.end()) return -1;
    *free = true;
    return static_cast<int>(free - _taken.begin());
}

void Mixer::Release(int channel) {
    if (channel < 0) return;
    _taken[channel] = false;
    if (_open) Mix_HaltChannel(channel);
}

void Mixer::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    Played.Raise(clip, volume);
    if (!_open || channel < 0) return;
    const auto [entry, isNew] = _chunks.try_emplace(&clip, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV(fmt::format("{}/{}.wav", _soundFolder, clip.AssetName()).c_str());
        // The null stays in the map, so a failed load is logged once and not tried again.
        if (!entry->second) Log::Error(fmt::format("Cannot play {}: {}", clip.Path(), Mix_GetError()));
    }
    // Set before playback, or the channel would start at the volume its last user left.
    SetVolume(channel, volume);
    if (entry->second) Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
}

void Mixer::SetVolume(int channel, float volume) {
    if (_open && channel >= 0) Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace engine
