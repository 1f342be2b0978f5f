#include "foundation/save/legacy/game_data.h"

#include "foundation/save/record_fields.h"

namespace game {

using engine::Json;

namespace {

constexpr std::string_view KnownClasses[] = {"AchievementSaveData",
                                             "AnniversaryEventData",
                                             "BonfireBurnerData",
                                             "BonfireData",
                                             "CombatSkill",
                                             "CurrencyData",
                                             "Dictionary",
                                             "EasterEventData",
                                             "GameData",
                                             "InfinityTowerData",
                                             "ItemDetail",
                                             "List",
                                             "MiningSkill",
                                             "MtxSaveData",
                                             "OfflineData",
                                             "PetSaveData",
                                             "ProcessingData",
                                             "RerolledStat",
                                             "SavedProcess",
                                             "SavedQueue",
                                             "SavedQueueCollection",
                                             "SavedSmeltery",
                                             "StatusEffectSerializable",
                                             "SummerEventData",
                                             "Talent",
                                             "TimedPerkState",
                                             "WoodcuttingSkill"};

/// "Player.Skills.CombatSkill, Game" gives "CombatSkill".
std::string_view SimpleClassName(std::string_view name) {
    name = name.substr(0, name.find_first_of(",`["));
    return name.substr(name.find_last_of(".+") + 1);
}

/// Checks the embedded class names, and unwraps the lists that were made objects to carry one.
void CheckClasses(Json& json) {
    if (const Json* type = json.Find("$type")) {
        if (std::ranges::find(KnownClasses, SimpleClassName(type->AsString())) == std::end(KnownClasses)) {
            throw engine::JsonError("The class " + type->AsString() + " is not part of a save");
        }
    }
    if (Json* values = json.Find("$values")) json = Json(std::move(*values));
    if (json.IsArray()) std::ranges::for_each(json.Items(), CheckClasses);
    if (json.IsObject()) std::ranges::for_each(json.Members(), CheckClasses, &Json::Member::value);
}

void DescribeHero(engine::Fields& f, HeroModel& hero) {
    f("lastRewarded", hero.LastVisited);
    f("offlineProgress", hero.OfflineProgress);
    f("playerHealth", hero.Health);
    f("playerMana", hero.Mana);
    f("inventory", hero.inventory);
    f("scene", hero.Progress.scene);
    f("visitedScenes", hero.Progress.visitedScenes);
    f("completedQuests", hero.Progress.completedQuests);
    f("activeEffects", hero.activeEffects);
    Records(f, "tempStorage", hero.tempStorage);
    f("inventorySlotsOpened", hero.inventorySlotsOpened);
    f("playerClass", hero.HeroClass);
    f("activeQuests", hero.Progress.activeQuests);
    f("killStatistics", hero.Progress.killStatistics);
}

void DescribeAccount(engine::Fields& f, PlayerDataModel& model) {
    f("stash", model.InventoryProfile.stash);
    f("stashSlotsOpened", model.InventoryProfile.stashSlotsOpened);

    Records(f, "currencies", model.Currency.Currencies);
    f("cards", model.Currency.cards);
    f("tpTickets", model.Currency.tpTickets);
    f("failstacks", model.Currency.failstacks);
    f("vendorBoughtItemsList", model.Currency.vendorBoughtItemsList);
    f("dailyGemCardDuration", model.Currency.dailyGemCardDuration);

    f("lastUpdated", model.Meta.lastUpdated);
    f("dateCreatedUtc", model.Meta.dateCreatedUtc);
    f("version", model.Meta.version);
    f("timeCheater", model.Meta.timeCheater);
    f("lastReset", model.Meta.lastReset);
    f("lastTicket", model.Meta.lastTicket);

    f("sentEvents", model.Events.sentEvents);
    f("eventLootedToday", model.Events.eventLootedToday);
    f("anniversaryEventData", model.Events.anniversaryEventData);
    f("easterEventData", model.Events.easterEventData);
    f("summerEventData", model.Events.summerEventData);

    f("petSlotsOpened", model.Pets.PetsBoughtSlots);
    Records(f, "petSaveData", model.Pets.petSaveData);
    f("lastPetEggUtc", model.Pets.lastPetEggUtc);
    f("unlockedSkins", model.Pets.unlockedSkinGuids);

    f("achievementStates", model.Achievement.AchievementStates);
    f("activeDailyQuests", model.Achievement.ActiveDailyQuests);
    f("completedDailyQuests", model.Achievement.CompletedDailyQuests);

    f("discordBaitedGems", model.Flags.discordBaitedGems);
    f("rewards7duration", model.Flags.rewards7duration);
    f("rewards7claimed", model.Flags.rewards7claimed);
    f("playerAskedForReview", model.Flags.playerAskedForReview);
    f("dailyGemCardClaimed", model.Flags.dailyGemCardClaimed);

    f("infinityTower", model.InfinityTower);
    f("processingData", model.ProcessingData);
    f("thisDayActivity", model.ProgressProfile.thisDayActivity);
    f("thisDayClaimedRewards", model.ProgressProfile.thisDayClaimedRewards);
    f("riVavorDiscount", model.Purchases.RiVavorHunterDiscount);
    f("purchasedBundles", model.Purchases.purchasedBundles);
    f("bonfire", model.Bonfire);

    f("mutedFx", model.Settings.mutedFx);
    f("mutedSound", model.Settings.mutedSound);
    f("tapControls", model.Settings.tapControls);
    f("fps60", model.Settings.fps60);
}

}  // namespace

void MtxSaveData::Describe(engine::Fields& f) {
    f("id", id);
    f("isEquipped", isEquipped);
}

void LegacySkill::Describe(engine::Fields& f) {
    std::string type;
    f("$type", type);
    f("currentXp", currentXp);
    f("currentLevel", currentLevel);
    const auto skills = engine::EnumValues<SkillName>();
    const auto skill = std::ranges::find(skills, SimpleClassName(type),
                                         [](SkillName name) { return engine::EnumName(name) + "Skill"; });
    f.Check(skill != skills.end(), "names no skill");
    ESkill = *skill;
}

GameData GameData::Parse(std::string_view text) {
    Json json = Json::Parse(text);
    CheckClasses(json);

    // A missing key means what a new record held then, which for these is not what a new model holds.
    constexpr std::size_t SlotsThen = 25;
    GameData data;
    HeroModel& hero = data.model->Heroes.CreateNewHero("MainHero");
    hero.Health = 100;
    hero.Mana = 30;
    hero.inventory.resize(SlotsThen);
    data.model->InventoryProfile.stash.resize(SlotsThen);
    data.model->Flags.rewards7duration.reset();
    data.model->Settings.fps60 = true;

    engine::FromJson(json, data);
    return data;
}

void GameData::Describe(engine::Fields& f) {
    DescribeHero(f, model->Heroes.CurrentHero());
    DescribeAccount(f, *model);
    f("equipmentDictionary", equipmentDictionary);
    f("equipment", equipment);
    Records(f, "equipmentItems", equipmentItems);
    f("talents", talents);
    f("enhancements", enhancements);
    f("activePetName", activePetName);
    f("unlockedMtx", unlockedMtx);
    f("achievementProgress", achievementProgress);
    f("playerSkills", playerSkills);
}

}  // namespace game
