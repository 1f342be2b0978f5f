#include "foundation/save/saving_service.h"

#include "engine/scene/world.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"

namespace game {

namespace {
constexpr float AutoSaveTimeSeconds = 60;
/// While the file cannot be written, so that the moment there is room again costs little play.
constexpr float RetrySeconds = 10;
}  // namespace

SavingService::SavingService(const ScenesWithoutSaveConfig& sceneLists) : _sceneLists(sceneLists) {
    engine::SignalBus::Instance->Subscribe<AppExitSignal>(this, &SavingService::ForceSave);
    engine::SignalBus::Instance->Subscribe<AppPausedSignal>(this, [this](const AppPausedSignal& signal) {
        if (signal.IsPaused) ForceSave();
    });
}

void SavingService::Initialize() {
    // Subscribed this late so that the save follows the services that record the new scene.
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, [](const AppLoadedSceneSignal& signal) {
        if (!signal.IsInitsScene()) PlayerDataStorageService::Instance->Save(true, false);
    });
    _autoSave.StartInterval([this] { SaveGame(); }, AutoSaveTimeSeconds);
    _retry.StartInterval([this] { RetryFailedSave(); }, RetrySeconds, false);
}

void SavingService::SaveGame() {
    const std::string& scene = engine::World::SceneName();
    if (!_sceneLists.IsInitScene(scene) && !scene.starts_with('0')) PlayerDataStorageService::Instance->Save();
}

void SavingService::RetryFailedSave() {
    PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    if (storage.WriteProblem().empty() || _sceneLists.IsInitScene(engine::World::SceneName())) return;
    // A cloud copy that failed with it, as on a full disk under the game's own server, is tried again with it, so
    // that its warning does not outlive the cause by the cloud's minute.
    storage.Save(true, CloudWriteProblem(storage.Problems()) != nullptr);
}

void SavingService::ForceSave() {
    if (!_sceneLists.IsInitScene(engine::World::SceneName())) PlayerDataStorageService::Instance->Save(true, true);
}

}  // namespace game
