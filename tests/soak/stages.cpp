/*
 * Brings a game to an early, middle or late state by calling its services directly instead of
 * playing there. StartAt is the way in: it starts the game, enters the first scene, hands out
 * levels, talents, items, currencies, pets and heroes, and marks quests and scenes as done. The
 * services and the current hero belong to the running game, so it has to be started before any
 * helper touches them. At the end it is relaunched, so that play begins from a fresh start with
 * all this in place.
 */
#include "soak/stages.h"

#include <fmt/format.h>

#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/quests/quest_config.h"

namespace soak {

using namespace game;
using engine::Resources;

namespace {

void ReachLevel(int level) {
    PlayerSkillsService& skills = *PlayerSkillsService::Instance;
    for (const SkillName skill : engine::EnumValues<SkillName>()) {
        // The steps grow by a twentieth, as 10, 10.5, 11.025, so high levels take few calls
        // without knowing what each one costs. It may overshoot a little, and it ends only if
        // every skill can reach the level.
        for (float step = 10; skills.GetLevelBySkillName(skill) < level; step *= 1.05f)
            skills.AddExpByName(skill, step);
    }
}

void LearnTalents(Dice& dice, int oneIn) {
    const char* const classes[] = {"warrior", "mage", "rogue"};
    const std::string chosen = dice.Among(classes);
    for (auto* talent : Resources::LoadAll<EnhancementConfig>("Talents")) {
        const std::string name = talent->AssetName();
        // For a mage "class_mage" is always taken, while names that begin with "mage" are left to
        // the dice.
        const bool isTheClass = name.starts_with("class_") && name.ends_with(chosen);
        if (!isTheClass && !(name.starts_with(chosen) && dice.OneIn(oneIn))) continue;
        // Any tier from 1 to the highest, so 1 to 5 for a talent with five. The inner maximum
        // keeps the roll's range above zero for a talent that reports no tiers.
        Trader::Add(Grant{{talent, static_cast<float>(1 + dice.Below(std::max(1, talent->GetMaxTier())))}}, false);
    }
}

void FillBags(Dice& dice, int slots, int largestStack) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    // Asks for no more than can still be opened: with 20 of 60 slots open, 100 becomes 40.
    inventory.AddSlots(std::min(slots, inventory.MaxSlots() - inventory.OpenSlots()));
    const std::vector<Item*> items = Resources::LoadAll<Item>("Items");
    for (BaseStorageService* storage : std::initializer_list<BaseStorageService*>{&inventory, StashService::Instance}) {
        // Leaves up to five slots free, so that play can still pick things up. With fewer free
        // slots than the roll, nothing is added.
        for (int stacks = storage->FreeSlots() - dice.Below(6); stacks > 0; --stacks) {
            Item* item = dice.Among(items);
            storage->Add(std::make_shared<ItemDetail>(item, item->stackable ? 1 + dice.Below(largestStack) : 1));
        }
    }
}

/// The gear with the highest main stat for each slot, enhanced by the dice.
void WearTheBest(Dice& dice) {
    std::map<EquipmentType, UpgradableItem*> best;
    for (UpgradableItem* item : Resources::LoadAll<UpgradableItem>("Items")) {
        // A slot seen for the first time starts as null, and the reference writes the better item
        // straight into the map. On a tie the earlier item stays.
        UpgradableItem*& worn = best[item->equipmentType];
        if (!worn || item->primaryStat.BaseValue > worn->primaryStat.BaseValue) worn = item;
    }
    for (const auto& [type, item] : best) {
        PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(item, 1, dice.Below(10)), true);
    }
}

/// Quests and visits are what unlocks most windows. One in so many is left to do.
void Travel(Dice& dice, int oneIn) {
    ProgressModel& progress = PlayerDataStorageService::Instance->CurrentHero().Progress;
    // Otherwise a quest could be both active and completed after the loop below.
    progress.activeQuests.Clear();
    const std::vector<QuestConfig*> quests = Resources::LoadAll<QuestConfig>("QuestsSystem");
    for (const QuestConfig* quest : quests) {
        // A quest is handed out once one before it is completed, so the first of each chain is done.
        const bool first =
            std::ranges::none_of(quests, [quest](const QuestConfig* other) { return other->nextQuest == quest; });
        const bool leftToDo = dice.OneIn(oneIn);
        // The first of a chain is done whatever the roll. With one in ten, about nine tenths of
        // the others are done too, and with one in two, half.
        if (first || !leftToDo) progress.completedQuests.push_back(quest->Guid);
    }
    for (const std::string& path : Resources::Instance->PathsUnder("Scenes")) {
        // Drops the leading folder, so "Scenes/1.0" gives "1.0", the form in which visits are
        // recorded.
        const std::string scene = path.substr(path.find('/') + 1);
        // Scenes that the hero has already seen are skipped, so none is listed twice.
        if (!progress.HasVisited(scene) && !dice.OneIn(oneIn)) progress.visitedScenes.push_back(scene);
    }
}

void SignUp(playtest::Driver& game, const std::string& email) {
    game.UntilShown("btn-login");
    game.Tap("btn-login");
    game.Tap("sign-up-switch-button");
    for (const char* field : {"email", "password"}) {
        game.Tap(fmt::format("sign-up-container/{}", field));
        // Compared as a string view, since comparing the bare pointers would not compare the text.
        game.Type(field == std::string_view("email") ? email : "a well kept secret");
    }
    game.Tap("button-sign-up");
    // Waits for the sign-up to finish, since the caller starts the game right afterwards.
    game.UntilText("status", "Tap to continue");
}

}  // namespace

void StartAt(Stage stage, playtest::Driver& game, Dice& dice) {
    // Only an account has the menu's coupon button.
    if (stage == Stage::Late && dice.OneIn(2)) SignUp(game, fmt::format("wren{}@example.com", dice.Below(1'000'000)));
    game.Start();
    // The early stage is simply a new game, without any of the gifts below.
    if (stage == Stage::Early) return;
    const bool late = stage == Stage::Late;
    game.GoTo("1.0");
    ReachLevel(late ? 55 : 20);
    LearnTalents(dice, late ? 1 : 3);
    // Only a scroll opens the renaming window.
    Trader::Add(Grant{{&Resources::Require<Item>("Items/RenameScroll"), 1.f}}, false);
    // So that it wins some floors of the tower.
    if (late) WearTheBest(dice);
    FillBags(dice, late ? 100 : 15, late ? 5000 : 50);
    for (Currency* currency : Resources::LoadAll<Currency>("Currencies")) {
        CurrencyService::Instance->Add(*currency, static_cast<float>(dice.Below(late ? 5'000'000 : 3000)));
    }
    const auto pets = Resources::LoadAll<PetScriptable>("Pets");
    // The same pet may be drawn twice, so eight and two are upper limits.
    for (int i = late ? 8 : 2; i > 0; --i) PetService::Instance->UnlockPet(*dice.Among(pets), false);
    // Counts down to slot 1 and leaves slot 0 alone: a late game gets two more heroes, a middle
    // one gets one.
    for (int slot = late ? 2 : 1; slot > 0; --slot) AlternativeCharactersService::Instance->CreateHero("Wren", slot);
    Travel(dice, late ? 10 : 2);
    game.Relaunch();
    game.Start();
}

}  // namespace soak
