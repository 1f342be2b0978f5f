#include "foundation/rich_save.h"

#include <filesystem>

#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "foundation/config/database_registry.h"
#include "foundation/fixtures.h"
#include "hero/effects/status_effect.h"
#include "hero/effects/status_effect_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/achievements/achievement.h"
#include "progression/cards/enemy_card.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/pets/perks.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "server/database.h"

namespace game {
namespace {

using engine::Resources;

void RaiseSkills(int level) {
    PlayerSkillsService& skills = *PlayerSkillsService::Instance;
    for (const SkillName skill : engine::EnumValues<SkillName>()) {
        for (float step = 10; skills.GetLevelBySkillName(skill) < level; step *= 1.05f)
            skills.AddExpByName(skill, step);
    }
}

void FinishQuests(int count) {
    for (int done = 0; done < count; ++done) {
        const auto active = QuestsService::Instance->ActiveQuests();
        if (active.empty() || !active[0]->Name()) return;
        QuestsService::Instance->RemoveQuest(*active[0]->Name(), true);
    }
}

/// The first hero: a Warrior with talents, a cosmetic, worn gear, a bag of goods, finished quests, and what the account
/// shares.
void PlayTheFirstHero(playtest::Driver& game) {
    game.Start();
    game.GoTo("1.0");
    CurrencyService::Instance->Add(CurrencyType::Gold, 3854, true);
    CurrencyService::Instance->Add(CurrencyType::Gem, 30, true);
    // Other than what a first load gives: two event tickets, and no days of the gem card.
    CurrencyService::Instance->Add(CurrencyType::EventTicket, 3, true);
    DailyGemCardService::Instance->Add(6);
    RaiseSkills(12);
    game.GoTo("1.0");  // Where the levels' talent reset takes place, before any talent is learned.
    int learned = 0;
    for (auto* talent : Resources::LoadAll<EnhancementConfig>("Talents")) {
        const std::string name = talent->AssetName();
        if (name == "class_1_warrior" || (name.starts_with("warrior") && learned++ < 2))
            Trader::Add(Grant{{talent, 1.f}}, false);
    }
    // A cosmetic bought and worn.
    Trader::Add(Grant{{&Resources::Require<TradableBase>("Cosmetics/IcyWings"), 1.f}}, false);
    std::map<EquipmentType, UpgradableItem*> gear;
    for (UpgradableItem* item : Resources::LoadAll<UpgradableItem>("Items"))
        gear.try_emplace(item->equipmentType, item);
    for (const auto& [slot, item] : gear)
        PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(item, 1, 2), true);
    const std::vector<Item*> items = Resources::LoadAll<Item>("Items");
    for (std::size_t i = 0; i < 24; i += 3)
        PlayerInventoryService::Instance->Add(std::make_shared<ItemDetail>(items[i], items[i]->stackable ? 5 : 1));
    for (std::size_t i = 1; i < 12; i += 4)
        StashService::Instance->Add(std::make_shared<ItemDetail>(items[i], items[i]->stackable ? 3 : 1));
    FinishQuests(2);
    // Under way: the story's quest at hand, and a daily one.
    QuestsService::Instance->UpdateQuestProgress(*QuestsService::Instance->ActiveQuests().at(0)->Name(), 2);
    DailyQuestsService::Instance->UpdateQuestProgress(QuestsNames::D0killanymob, 3);
    // The smeltery at work on its slowest bar, which no sweep plays long enough to finish, with copper bars waiting.
    ProductionService::Instance->StartProduction(*SmelteryService::Instance,
                                                 Resources::Require<Recipe>("Craft/FrostBar"), 3);
    SmelteryService::Instance->ProduceOutput(Resources::Require<Recipe>("Craft/CopperBar"));

    PlayerDataModel& model = Storage().Model();
    int tier = 2;
    for (PetScriptable* pet : Resources::LoadAll<PetScriptable>("Pets")) {
        if (pet->paid || std::ssize(PetService::Instance->PlayerPets()) == 2) continue;
        PetService::Instance->UnlockPet(*pet, false);
        PetSaveData& saved = *model.Pets.petSaveData.back();
        saved.level = 5 + tier;
        saved.tier = tier++;
        saved.currentXp = 7;
        saved.tierXp = 3;
    }
    model.Pets.PetsBoughtSlots = 2;
    // The second pet has had a stat rerolled.
    PetService::Instance->PlayerPets().back()->AddRerolledStat(StatReroll{TierStatScriptable::All().front(), 0});
    // The first pet follows the first hero in a slot, with a treat that lasts.
    Pet& follower = *PetService::Instance->PlayerPets().front();
    PetService::Instance->ActivatePet(follower, 0);
    PetService::Instance->TryApplyTimedPerkToPetSlot(engine::Resources::Require<PerkBase>("Pets/Perks/Treat"), 0);
    for (Achievement* achievement : Resources::LoadAll<Achievement>("Achievements")) {
        if (achievement->TierCount() < 3) continue;
        model.Achievement.AchievementStates[achievement->id] = {
            .currentTier = 1, .claimedTiers = {0}, .ConditionProgress = {{"progress", 16.f}}};
        break;
    }
    model.InfinityTower.currentLevel = 4;
    model.InfinityTower.currency = 12;
    model.Tower.lastCompletedFloor = 3;
    model.Tower.entranceTickets = 7;
    model.Tower.essence = 41;
    model.Currency.cards["card-of-the-boar"] = 3;
    model.Currency.tpTickets = 5;
    model.Currency.vendorBoughtItemsList["blacksmith"][items[0]->guid] = 2;
    model.Bonfire.lit = true;
    model.Bonfire.burner = {.rate = 2, .fuel = 30};
    model.Events.eventLootedToday = 3;
    model.Events.summerEventData = SummerEventData{.todayKills = 4, .todayReplicaKills = 1, .timeFromLastSpawn = 12};
    model.Events.easterEventData = EasterEventData{.isFirstDay = false};
    model.Flags.offersReceived = {"starter"};
    StatusEffectService::Instance->AddEffect(
        StatusEffectStorage::GetEffect(StatusEffectStorage::EffectUids::DodgeBuff, 5), 600, false);
    // What the hero gains while it is not played: kills of an enemy that drops loot.
    for (const EnemyCard* enemy : DatabaseRegistry::Get<EnemyCardDatabase>()->GetAll()) {
        if (!enemy->Drop()) continue;
        OfflineProgressService::Instance->Set(enemy->Drop(), 120, 40, 40 * enemy->Gold(), 1, enemy->Sprite(), "Killing",
                                              enemy->UniqueName(), SkillName::Combat);
        break;
    }
}

/// The second hero, selected at the end: a little gold, some levels, a quest done; the third is only created.
void PlayTheOtherHeroes(playtest::Driver& game) {
    Storage().Model().Heroes.SlotsAvailable = 3;
    Storage().Model().Heroes.CreateNewHero("Second");
    AlternativeCharactersService::Instance->ChangeHeroTo(1);
    game.GoTo("1.0");
    CurrencyService::Instance->Add(CurrencyType::Gold, 777, true);
    RaiseSkills(9);
    game.GoTo("1.0");
    FinishQuests(1);
    PlayerInventoryService::Instance->Add(std::make_shared<ItemDetail>(Resources::LoadAll<Item>("Items")[3], 1));
    Storage().Model().Heroes.CreateNewHero("Third");
}

std::string CloudOf(const std::string& folder) {
    return *server::Database(folder + "/server", server::Durability::ProcessCrash)
                .Text("SELECT value FROM user_data WHERE key = 'PlayerData'");
}

RichSave Write() {
    static const support::TemporaryFolder folder;
    RichSave save{.folder = folder.Path()};
    {
        playtest::Driver game(InFolder(folder));
        PlayTheFirstHero(game);
        PlayTheOtherHeroes(game);
        game.Quit();
    }
    {
        // As it plays after a restart, so that what the game sets right at its load is set already.
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.Quit();
    }
    // A rule that refused what the game wrote would leave the sweeps nothing sound to spoil.
    const std::optional<std::string> local = engine::ReadFile(folder.Path() + "/data.sav");
    if (!local || engine::FileExists(folder.Path() + "/data.sav.damaged"))
        throw std::logic_error("the game refused the rich save that it wrote");
    save.local = *local;
    save.cloud = CloudOf(folder.Path());
    save.model = engine::Json::Parse(DataFileHandlerService::UnCrypt(save.local));
    return save;
}

}  // namespace

const RichSave& TheRichSave() {
    static const RichSave save = Write();
    return save;
}

}  // namespace game
