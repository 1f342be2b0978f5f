/*
 * Plays effects through one source, looking each up in a config that is checked for completeness.
 */
#include "foundation/audio/audio_service.h"

#include "engine/audio/audio.h"
#include "foundation/audio/mute_setting.h"

namespace game {

void AudioConfig::Describe(engine::Fields& fields) {
    fields.Required("clips", _clips);
}

void AudioConfig::Validate(engine::Problems& problems) {
    // Walks the whole enum, so a newly added effect without a sound is reported.
    for (const Clip clip : engine::EnumValues<Clip>()) {
        if (!GetFxByClip(clip)) problems.Add("no sound for " + engine::EnumName(clip));
    }
}

void AudioService::Describe(engine::Fields& fields) {
    fields.Required("source", _source);
    fields.Required("audioConfig", _audioConfig);
}

void AudioService::Awake() {
    // Needs the player data storage to exist already.
    FollowMuteSetting(*_source, &SettingsModel::mutedFx);
}

void AudioService::Play(Clip clip) {
    // An effect without a sound still replaces the clip, but nothing is started.
    _source->clip = _audioConfig->GetFxByClip(clip);
    if (_source->clip) _source->Play();
}

}  // namespace game
