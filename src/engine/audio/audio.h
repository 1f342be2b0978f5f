#pragma once

#include <map>
#include <string>

#include "engine/core/published.h"
#include "engine/scene/component.h"

struct Mix_Chunk;

namespace engine {

/// A sound, made from its score when the game is built.
class AudioClip : public Asset {};

/// Plays one clip at a time; starting another cuts it. It falls silent when switched off.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays `clip` from its start.
    void Play();
    void Stop();
    bool IsMuted() const { return _muted; }
    /// A muted source plays on unheard.
    void SetMuted(bool muted);

    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    /// Plays each time it is switched on.
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _muted = false;
    int _channel = -1;
};

/// The sound device. Without one, or without a sound folder, everything plays on in silence.
class Mixer : public Published<Mixer> {
public:
    explicit Mixer(std::string soundFolder);
    ~Mixer();

    /// Raised for every clip started, with the volume it is heard at, also in silence.
    Event<const AudioClip&, float> Played;

private:
    friend class AudioSource;
    static constexpr int Channels = 16;

    int TakeChannel();
    void Release(int channel);
    void Play(int channel, const AudioClip& clip, bool loop, float volume);
    void SetVolume(int channel, float volume);

    std::string _soundFolder;
    bool _open = false;
    std::array<bool, Channels> _taken{};
    std::map<const AudioClip*, Mix_Chunk*> _chunks;
};

}  // namespace engine
