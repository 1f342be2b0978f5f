#pragma once

#include "engine/assets/asset.h"
#include "engine/core/published.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

NAMED_ENUM(Clip, WeaponSwing, DamageTaken, UIAction, LevelUp, ItemCollect, AfkGains);

/// The sound of each effect.
class AudioConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// Null for an effect without a sound.
    engine::AudioClip* GetFxByClip(Clip clip) const { return _clips.GetOr(clip); }

private:
    engine::OrderedMap<Clip, engine::AudioClip*> _clips;
};

/// Plays the sound effects, one at a time.
class AudioService : public engine::Component, public engine::Published<AudioService> {
public:
    void Describe(engine::Fields& fields) override;

    /// Cuts the effect that is still playing.
    void Play(Clip clip);

protected:
    void Awake() override;

private:
    engine::Handle<engine::AudioSource> _source;
    AudioConfig* _audioConfig = nullptr;
};

}  // namespace game
