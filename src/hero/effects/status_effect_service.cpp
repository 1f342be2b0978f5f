/*
 * Runs the hero's timed effects from two pieces of state: the saved records, which hold uid, time
 * left and value, and a runtime set of the uids whose modifiers are on the stats. Loading cleans
 * the records and empties the set, and the next Tick applies whatever is saved but not in the set.
 * Tick also takes time off each record and withdraws those that run out. AddEffect and
 * DeleteEffect change both sides together, so that Tick neither applies an effect twice nor leaves
 * its modifiers behind.
 */
#include "hero/effects/status_effect_service.h"

#include <algorithm>
#include <unordered_map>

#include "economy/stats/stats_collection_services.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "ports/buff_row.h"

namespace game {

namespace {

/// Keeps one record of each effect that content has, the one that lasts longest. Nothing plays the others, only one
/// of each can run, and a damaged file may hold any number of them.
void KeepKnownEffectsOnce(std::vector<StatusEffectSerializable>& saved) {
    std::vector<StatusEffectSerializable> kept;
    // Maps each uid to its index in `kept`. An index stays right when push_back reallocates the
    // vector, where a pointer would not.
    std::unordered_map<std::string, std::size_t> places;
    std::size_t unknown = 0, repeated = 0;
    for (StatusEffectSerializable& effect : saved) {
        if (!StatusEffectConfig::Instance->GetStatusEffectByKey(effect.uid)) {
            ++unknown;
            continue;
        }
        const auto [place, isNew] = places.try_emplace(effect.uid, kept.size());
        // The first record of a uid fixes its place, and a later one takes that place only if it
        // lasts strictly longer. With durations 5, 12 and 8 for one uid, 12 replaces 5, 8 is
        // dropped, and `repeated` ends at 2.
        if (isNew) {
            kept.push_back(std::move(effect));
        } else if (++repeated; effect.duration > kept[place->second].duration) {
            kept[place->second] = std::move(effect);
        }
    }
    saved = std::move(kept);
    if (unknown > 0) {
        engine::Log::Warning(fmt::format(
            "The hero's activeEffects held {} effects that the game does not have; they are left out", unknown));
    }
    if (repeated > 0) {
        engine::Log::Warning(fmt::format(
            "The hero's activeEffects held {} more records of effects already running; the longest of each is kept",
            repeated));
    }
}

}  // namespace

StatusEffectService::StatusEffectService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats)
    : _playerDataStorageService(storage), _playerStatsCollectionService(stats) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &StatusEffectService::HandleSceneLoaded);
    storage.Loaded.Subscribe(this, &StatusEffectService::Load);
}

void StatusEffectService::Load() {
    _heroLoaded = true;
    // The load has rebuilt the stats, so nothing is applied any more.
    _runtimeActiveEffects.clear();
    // Must come before the first Tick. With two records of one uid, the first to run out would
    // take the modifiers off while the other still counted down.
    KeepKnownEffectsOnce(ActiveEffects());
}

void StatusEffectService::HandleSceneLoaded() {
    // Only the uid matters to DeleteEffect, so the value 0 has no bearing here. Before a load
    // there is no hero to delete from.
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
        // A record at exactly 0 lasts one more tick. With 0.01 left and a delta of 0.016 it falls
        // to -0.006 and ends now. It is only marked by its negative time here, because erasing it
        // would break the loop over the same vector.
        if (saved.duration < 0) {
            RemoveEffect(saved.uid);
            continue;
        }
        if (!IsApplied(saved.uid)) {
            // Stands in when the storage cannot build the effect. It has no modifiers, but
            // applying it still puts the uid in the set, so the lookup is not repeated on every
            // tick.
            const StatusEffect unknown{{}, saved.uid, saved.value};
            ApplyEffect(StatusEffectStorage::GetEffect(saved.uid, saved.value).value_or(unknown));
        }
        // The load and `AddEffect` keep one record of each.
        secondsLeft.AddAbsent(saved.uid, static_cast<float>(saved.duration));
    }
    // Uses the same test as the loop, so exactly the records whose modifiers were withdrawn are
    // erased.
    std::erase_if(ActiveEffects(), [](const StatusEffectSerializable& saved) { return saved.duration < 0; });
    if (IBuffRow::Instance) IBuffRow::Instance->SetBuffs(secondsLeft);
}

void StatusEffectService::AddEffect(const std::optional<StatusEffect>& effect, double duration,
                                    bool addDurationIfExists) {
    if (!effect) return;
    if (StatusEffectSerializable* saved = FindSaved(effect->Uid)) {
        // With 30 seconds left, adding 60 gives 90 when the flag is set and 60 when it is not.
        // Without the flag a shorter time also replaces a longer one.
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

// The pointer leads into the saved vector, so it must not be kept across anything that adds or
// erases records.
StatusEffectSerializable* StatusEffectService::FindSaved(const std::string& uid) const {
    auto& saved = ActiveEffects();
    const auto found = std::ranges::find(saved, uid, &StatusEffectSerializable::uid);
    return found == saved.end() ? nullptr : &*found;
}

bool StatusEffectService::IsApplied(const std::string& uid) const {
    return _runtimeActiveEffects.contains(uid);
}

void StatusEffectService::ApplyEffect(const StatusEffect& effect) {
    _runtimeActiveEffects.insert(effect.Uid);
    // RemoveEffect withdraws by uid, so each modifier has to carry the uid of its effect as its
    // source.
    for (const auto& [stat, modifier] : effect.Effects) _playerStatsCollectionService.AddModifier(stat, modifier);
}

void StatusEffectService::RemoveEffect(const std::string& uid) {
    // The erase count tells whether the effect was applied at all. If not, the stats are left
    // alone.
    if (_runtimeActiveEffects.erase(uid) > 0) _playerStatsCollectionService.RemoveAllModifiersFromSource(uid);
}

}  // namespace game
