#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "foundation/util/interval_tween.h"

namespace game {

class ScenesWithoutSaveConfig;

/// Saves every minute, on pause and on exit, and is how game code asks for an ordinary save. While the file cannot be
/// written, it tries again every few seconds.
class SavingService : public engine::Service, public engine::Published<SavingService> {
public:
    explicit SavingService(const ScenesWithoutSaveConfig& sceneLists);

    void Initialize() override;
    /// A request that a recent save, or the tutorial's first scene, turns down.
    void SaveGame();
    /// Writes the file and the cloud copies now.
    void ForceSave();
    /// Writes the file now if the last save could not.
    void RetryFailedSave();

private:
    const ScenesWithoutSaveConfig& _sceneLists;
    IntervalTween _autoSave, _retry;
};

}  // namespace game
