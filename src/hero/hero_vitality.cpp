/*
 * Wires the hero's health and mana to their data: each resource gets functions that read and write
 * the current hero's saved value and ask the stats for its limits, so no copy of these numbers is
 * kept here.
 */
#include "hero/hero_vitality.h"

#include "economy/stats/stats_collection_services.h"
#include "engine/core/frame_time.h"
#include "foundation/save/player_data_storage_service.h"

namespace game {

namespace {

constexpr float HealthInterval = 5, ManaInterval = 3;

VitalResource MakeResource(PlayerDataStorageService& data, float HeroModel::*value, PlayerStatsCollectionService& stats,
                           Stat max, Stat regen, float interval) {
    // The functions look up `CurrentHero()` on every call, so they follow a change of hero. They
    // hold both services by reference, which must outlive the resource.
    return VitalResource([&data, value] { return data.CurrentHero().*value; },
                         [&data, value](float amount) { data.CurrentHero().*value = amount; },
                         [&stats, max] { return stats.GetValue(max); },
                         [&stats, regen] { return stats.GetValue(regen); }, interval);
}

}  // namespace

HeroVitality::HeroVitality(PlayerDataStorageService& data, PlayerStatsCollectionService& stats)
    : Hp(MakeResource(data, &HeroModel::Health, stats, Stat::MaxHp, Stat::HpRegen, HealthInterval)),
      Mana(MakeResource(data, &HeroModel::Mana, stats, Stat::MaxMana, Stat::ManaRegen, ManaInterval)) {}

void HeroVitality::Tick() {
    Hp.Tick(engine::Time::Delta());
    Mana.Tick(engine::Time::Delta());
}

void HeroVitality::ForceUpdate() {
    Hp.ForceUpdate();
    Mana.ForceUpdate();
}

}  // namespace game
