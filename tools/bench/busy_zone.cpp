#include "bench/busy_zone.h"

#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/hero_service.h"

namespace bench {

using namespace game;
using engine::Resources;

namespace {

void LearnTalents() {
    Trader::Add(Grant{{&Resources::Require<EnhancementConfig>("Talents/class_1_mage"), 1}}, false);
    for (auto* talent : Resources::LoadAll<EnhancementConfig>("Talents")) {
        const std::string name = talent->AssetName();
        if (!name.starts_with("mage_") && !name.starts_with("RiVavor_")) continue;
        Trader::Add(Grant{{talent, static_cast<float>(std::max(1, talent->GetMaxTier() / 2))}}, false);
    }
}

void FillBags() {
    for (const char* name : {"Helmet", "Chest", "Legs", "Boots", "Belt", "Staff"}) {
        auto& gear = Resources::Require<Item>(std::string("Items/Frost") + name);
        PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(&gear, 1, 5));
    }
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    inventory.AddSlots(inventory.MaxSlots() - inventory.OpenSlots());
    for (Item* item : Resources::LoadAll<Item>("Items")) {
        BaseStorageService& storage =
            inventory.FreeSlots() > 30 ? static_cast<BaseStorageService&>(inventory) : *StashService::Instance;
        storage.Add(std::make_shared<ItemDetail>(item, item->stackable ? 1234 : 1));
    }
}

}  // namespace

BusyZone::BusyZone() {
    game.Start();
    game.GoTo("1.0");
    while (PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat) < 55) {
        PlayerSkillsService::Instance->AddExpByName(SkillName::Combat, 10000);
    }
    LearnTalents();
    FillBags();
    // Whatever the balance, the measurement must not end in the hero's death, nor run under the first lesson's pointer.
    PlayerStatsCollectionService::Instance->AddModifier(Stat::HpRegen,
                                                        StatModifier(1e5f, StatModType::Flat, std::string("bench")));
    PlayerDataStorageService::Instance->CurrentHero().Progress.activeQuests.Clear();
    Enter();
}

void BusyZone::Enter() {
    game.GoTo(Scene);
    HeroService::Instance->StartAutoFight();
    game.Wait(30);
}

}  // namespace bench
