#include "world/events/anniversary_progress_service.h"

#include <algorithm>

#include "foundation/save/player_data_storage_service.h"
#include "world/events/anniversary.h"

namespace game {

using PhaseState = AnniversaryEvent::PhaseState;

AnniversaryProgressService::AnniversaryProgressService(PlayerDataStorageService& storage) : _storage(storage) {
    storage.Loaded.Subscribe(this, &AnniversaryProgressService::Restore);
    storage.SavePrepare.Subscribe(this, &AnniversaryProgressService::Store);
}

void AnniversaryProgressService::Restore() {
    AnniversaryEvent* event = AnniversaryEvent::Running();
    if (!event) return;
    const auto& record = _storage.Model().Events.anniversaryEventData;
    // A save from a longer anniversary, or an edited one, must not point past the phases there are.
    event->Phase = record ? std::clamp(record->phase, 0, std::max(0, event->phases - 1)) : 0;
    const int state = record ? std::clamp(record->phaseState, 0, static_cast<int>(PhaseState::BugsFixed)) : 0;
    event->CurrentPhaseState = static_cast<PhaseState>(state);
}

void AnniversaryProgressService::Store() {
    // Outside the anniversary the record of an earlier one is kept as it is.
    if (const AnniversaryEvent* event = AnniversaryEvent::Running()) {
        _storage.Model().Events.anniversaryEventData = {event->Phase, static_cast<int>(event->CurrentPhaseState)};
    }
}

}  // namespace game
