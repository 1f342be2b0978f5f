/*
 * Listens for loaded scenes and picks a track from a fixed order of clips.
 */
#include "foundation/audio/music_service.h"

#include "engine/audio/audio.h"
#include "foundation/audio/mute_setting.h"
#include "foundation/signals.h"

namespace game {

void MusicService::Describe(engine::Fields& fields) {
    fields.Required("source", _source);
    fields.Required("musicClips", _musicClips);
    // The track is picked by index 0, 1 or 2 without a further check, so a shorter list must be
    // caught here.
    fields.Check(_musicClips.size() >= 3, "musicClips needs the default track, the town's and the first boss's");
}

void MusicService::Awake() {
    FollowMuteSetting(*_source, &SettingsModel::mutedSound);
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(
        this, [this](const AppLoadedSceneSignal& signal) { PlayTrackOf(signal.Scene); });
}

void MusicService::PlayTrackOf(const std::string& sceneName) {
    // The first scene leaves the source as it is.
    if (sceneName == scenes::Init) return;
    engine::AudioClip* track = _musicClips[sceneName == scenes::Town ? 1 : sceneName == scenes::FirstBoss ? 2 : 0];
    // Starting the same clip again would take it back to its beginning.
    if (_source->clip == track) return;
    _source->clip = track;
    _source->Play();
}

}  // namespace game
