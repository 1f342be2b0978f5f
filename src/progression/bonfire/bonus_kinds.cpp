/*
 * Carries out what bonuses do when they switch on and off. Ash is a flag on the burner, and a
 * plain stat boost is a modifier under the bonus's own name. The heated-zone boost also follows
 * the scene: it finds the chill debuff after each scene load, listens to it, and holds its
 * modifier only while that debuff is there but disabled.
 */
#include "progression/bonfire/bonus_kinds.h"

#include "economy/stats/stats_manager.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/game_service.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/bonfire/chill_debuff.h"
#include "progression/offline/offline_progress_service.h"

namespace game {

void EnableAshBonus::OnApply() {
    BonfireService::Instance->Burner().EnableAsh(true);
}

void EnableAshBonus::OnRemove() {
    BonfireService::Instance->Burner().EnableAsh(false);
}

void StatBoostBonus::Describe(engine::Fields& fields) {
    BonfireBonus::Describe(fields);
    fields.Required("statModifier", _statModifier);
}

void StatBoostBonus::OnApply() {
    // The bonus itself is the source, so OnRemove can take back this modifier without touching
    // those of other sources.
    StatsManager::AddModifier(_statModifier, this, 0);
}

void StatBoostBonus::OnRemove() {
    StatsManager::RemoveAllModifiersFromSource(_statModifier.Stat, this);
}

void StatInHeatedZonesBonus::Describe(engine::Fields& fields) {
    BonfireBonus::Describe(fields);
    fields.Required("stat", _stat);
}

void StatInHeatedZonesBonus::OnApply() {
    engine::World::SceneLoaded.Subscribe(this, &StatInHeatedZonesBonus::FindAndMonitorChillDebuff);
    // The scene already open has had its load event, so it is searched at once.
    FindAndMonitorChillDebuff();
}

void StatInHeatedZonesBonus::OnRemove() {
    engine::World::SceneLoaded.Unsubscribe(this);
    // Takes the modifier back while the bonus is being switched off; the chill's events can no
    // longer do so after the next line.
    UpdateZoneState(false);
    UnsubscribeFromChillDebuff();
}

void StatInHeatedZonesBonus::FindAndMonitorChillDebuff() {
    UnsubscribeFromChillDebuff();
    _currentChillDebuff = engine::World::FindFirst<ChillDebuff>();
    if (_currentChillDebuff) {
        _currentChillDebuff->OnActivated.Subscribe(this, [this] { UpdateZoneState(false); });
        _currentChillDebuff->OnDeactivated.Subscribe(this, [this] { UpdateZoneState(true); });
    }
    // A scene without a chill debuff counts as not heated, so the boost does not apply there.
    UpdateZoneState(_currentChillDebuff && !_currentChillDebuff->IsEnabled());
}

void StatInHeatedZonesBonus::UnsubscribeFromChillDebuff() {
    if (!_currentChillDebuff) return;
    _currentChillDebuff->OnActivated.Unsubscribe(this);
    _currentChillDebuff->OnDeactivated.Unsubscribe(this);
    _currentChillDebuff = nullptr;
}

void StatInHeatedZonesBonus::UpdateZoneState(bool isHeated) {
    // Stores the new state and stops if it is the old one. Repeated calls, as from one heated
    // scene to the next, therefore never add the modifier twice.
    if (std::exchange(_isHeatedZone, isHeated) == isHeated) return;
    if (isHeated) {
        engine::Log::Info("Activating Stat Boost Bonus");
        StatsManager::AddModifier(_stat, this, 0);
    } else {
        engine::Log::Info("Deactivating Stat Boost Bonus");
        StatsManager::RemoveAllModifiersFromSource(_stat.Stat, this);
    }
    OfflineProgressService::Instance->Clear();
    GameService::Instance->SetOfflineProgress();
}

}  // namespace game
