#include "hero/effects/status_effect_service.h"

#include <algorithm>

#include "economy/stats/stats_collection_services.h"
#include "engine/core/frame_time.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "ports/buff_row.h"

namespace game {

StatusEffectService::StatusEffectService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats)
    : _playerDataStorageService(storage), _playerStatsCollectionService(stats) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &StatusEffectService::HandleSceneLoaded);
    storage.Loaded.Subscribe(this, &StatusEffectService::Load);
}

void StatusEffectService::Load() {
    _heroLoaded = true;
    // The load has rebuilt the stats, so nothing is applied any more.
    _runtimeActiveEffects.clear();
}

void StatusEffectService::HandleSceneLoaded() {
    if (_heroLoaded) DeleteEffect(StatusEffectStorage::GetEffect(StatusEffectStorage::EffectUids::MammothSlow, 0));
}

std::vector<StatusEffectSerializable>& StatusEffectService::ActiveEffects() const {
    return _playerDataStorageService.CurrentHero().activeEffects;
}

void StatusEffectService::Tick() {
    if (!_heroLoaded) return;
    engine::OrderedMap<std::string, float> secondsLeft;
    for (StatusEffectSerializable& saved : ActiveEffects()) {
        saved.duration -= engine::Time::Delta();
        if (saved.duration < 0) {
            RemoveEffect(saved.uid);
            continue;
        }
        if (!IsApplied(saved.uid)) {
            // An effect that the game no longer knows just runs out.
            const StatusEffect unknown{{}, saved.uid, saved.value};
            ApplyEffect(StatusEffectStorage::GetEffect(saved.uid, saved.value).value_or(unknown));
        }
        secondsLeft[saved.uid] = static_cast<float>(saved.duration);
    }
    std::erase_if(ActiveEffects(), [](const StatusEffectSerializable& saved) { return saved.duration < 0; });
    if (IBuffRow::Instance) IBuffRow::Instance->SetBuffs(secondsLeft);
}

void StatusEffectService::AddEffect(const std::optional<StatusEffect>& effect, double duration,
                                    bool addDurationIfExists) {
    if (!effect) return;
    if (StatusEffectSerializable* saved = FindSaved(effect->Uid)) {
        saved->duration = addDurationIfExists ? saved->duration + duration : duration;
        saved->value = effect->Value;
        return;
    }
    ActiveEffects().push_back({effect->Uid, duration, effect->Value});
    ApplyEffect(*effect);
}

void StatusEffectService::DeleteEffect(const std::optional<StatusEffect>& effect) {
    if (!effect) return;
    std::erase_if(ActiveEffects(), [&](const StatusEffectSerializable& saved) { return saved.uid == effect->Uid; });
    RemoveEffect(effect->Uid);
}

double StatusEffectService::GetDuration(const std::string& uid) const {
    const StatusEffectSerializable* saved = FindSaved(uid);
    return saved ? saved->duration : 0;
}

StatusEffectSerializable* StatusEffectService::FindSaved(const std::string& uid) const {
    auto& saved = ActiveEffects();
    const auto found = std::ranges::find(saved, uid, &StatusEffectSerializable::uid);
    return found == saved.end() ? nullptr : &*found;
}

bool StatusEffectService::IsApplied(const std::string& uid) const {
    return std::ranges::count(_runtimeActiveEffects, uid) > 0;
}

void StatusEffectService::ApplyEffect(const StatusEffect& effect) {
    _runtimeActiveEffects.push_back(effect.Uid);
    for (const auto& [stat, modifier] : effect.Effects) _playerStatsCollectionService.AddModifier(stat, modifier);
}

void StatusEffectService::RemoveEffect(const std::string& uid) {
    if (std::erase(_runtimeActiveEffects, uid) > 0) _playerStatsCollectionService.RemoveAllModifiersFromSource(uid);
}

}  // namespace game
