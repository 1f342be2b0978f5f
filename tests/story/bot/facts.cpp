/*
 * Reads the state of the running game from its service singletons, its current scene and its
 * loaded assets, and hands it out as plain values. Nothing is cached here, so each call sees the
 * game as it is at that moment. The services behind a function must be up before it is called,
 * since the instances are used without a check. Quests and items are the shared assets themselves,
 * which is why callers may compare them by address.
 */
#include "story/bot/facts.h"

#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/hero_service.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"

namespace story {

using namespace game;

double Now() {
    return engine::Time::UnscaledNow();
}

const std::string& Scene() {
    return engine::World::SceneName();
}

bool HasVisited(const std::string& scene) {
    return PlayerDataStorageService::Instance->CurrentHero().Progress.HasVisited(scene);
}

int Level() {
    return PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat);
}

float Gold() {
    return CurrencyService::Instance->Get(CurrencyType::Gold);
}

float Health() {
    const VitalResource& health = HeroService::Instance->HeroVitality.Hp;
    return health.Current() / health.Max();
}

QuestConfig* CurrentQuest() {
    const std::vector<QuestConfig*> active = QuestsService::Instance->ActiveQuests();
    return active.empty() ? nullptr : active.front();
}

bool IsDone(QuestsNames quest) {
    return QuestsService::Instance->QuestIsDone(quest);
}

bool IsClaimed(const QuestConfig& quest) {
    return IsDone(*quest.Name());
}

std::vector<QuestConfig*> StoryQuests() {
    std::vector<QuestConfig*> quests;
    // The chain is followed through inactive quests too; they are only left out of the result, so
    // one in the middle does not cut off those after it.
    for (auto* quest = &engine::Resources::Require<QuestConfig>("Configs/Quests/Q0killboars"); quest;
         quest = quest->nextQuest) {
        if (!quest->inactive) quests.push_back(quest);
    }
    return quests;
}

Item& ItemWithGuid(const std::string& guid) {
    for (Item* item : engine::Resources::LoadAll<Item>("Items")) {
        if (item->guid == guid) return *item;
    }
    // A reference cannot say "none", so an unknown guid ends in an exception.
    throw std::logic_error("No item has the guid " + guid);
}

const EquippableItem* AsGear(const Item* item) {
    return dynamic_cast<const EquippableItem*>(item);
}

int Held(const Item& item) {
    return PlayerInventoryService::Instance->Count(&item);
}

int FreeSlots() {
    return PlayerInventoryService::Instance->FreeSlots();
}

std::vector<Stack> Bag() {
    std::vector<Stack> stacks = PlayerInventoryService::Instance->Items();
    // Only the local list shrinks. The stacks left in it are shared with the inventory, so a later
    // change to one shows here as well.
    std::erase(stacks, nullptr);
    return stacks;
}

Stack FindInBag(const Item& item) {
    for (const Stack& stack : Bag()) {
        // Items match by address. Of several stacks of one item, the first in bag order is
        // returned.
        if (stack->Item == &item) return stack;
    }
    return nullptr;
}

Stack Worn(EquipmentType slot) {
    return PlayerEquipmentService::Instance->Get(slot);
}

}  // namespace story
