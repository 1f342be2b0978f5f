#include "foundation/audio/mute_setting.h"

#include "engine/audio/audio.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"

namespace game {

void FollowMuteSetting(engine::AudioSource& source, bool SettingsModel::*muted) {
    PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    // Until a save is loaded the device's copy decides, so that a muted game starts in silence.
    source.SetMuted(storage.LocalPlayerDataModel()->Settings.*muted);
    const auto apply = [&source, &storage, muted] { source.SetMuted(storage.Model().Settings.*muted); };
    storage.Loaded.Subscribe(&source, apply);
    engine::SignalBus::Instance->Subscribe<SettingUpdateSignal>(&source, apply);
}

}  // namespace game
