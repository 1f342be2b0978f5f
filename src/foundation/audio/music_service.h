#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays each scene's music, without a break where the next scene has the same.
class MusicService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    void PlayTrackOf(const std::string& sceneName);

    engine::Handle<engine::AudioSource> _source;
    /// The default track, the town's and the first boss's.
    std::vector<engine::AudioClip*> _musicClips;
};

}  // namespace game
