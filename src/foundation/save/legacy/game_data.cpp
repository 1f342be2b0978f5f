/*
 * Reads a legacy JSON save into the current player model. Parse checks the class names embedded in
 * the text and flattens wrapped lists, then prepares a hero and the defaults that missing keys
 * rely on, and last lets the Describe methods fill in the fields. What belongs to the hero or the
 * account goes straight into the model, while equipment, talents, skills and some other parts stay
 * in GameData's own members.
 */
#include "foundation/save/legacy/game_data.h"

#include "foundation/save/record_fields.h"

namespace game {

using engine::Json;

namespace {

// One name outside this list makes the whole save unreadable, so a class that a save can carry
// must be listed by its simple name. "List" and "Dictionary" cover containers of any element type,
// since the type arguments are cut off before the comparison.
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
    // The cut at the first comma, backtick or bracket comes first, because what follows it can
    // hold dots of its own. "System.Collections.Generic.List`1[[Player.ItemDetail, Game]]" is cut
    // to "System.Collections.Generic.List" and then gives "List"; searched whole, the last dot
    // would be the one before "ItemDetail". A plus sign sets off a nested class, and a name with
    // no separator comes back whole.
    name = name.substr(0, name.find_first_of(",`["));
    return name.substr(name.find_last_of(".+") + 1);
}

/// Checks the embedded class names, and unwraps the lists that were made objects to carry one.
void CheckClasses(Json& json) {
    // Checked before the unwrapping below, which discards the object that carries the name.
    if (const Json* type = json.Find("$type")) {
        if (std::ranges::find(KnownClasses, SimpleClassName(type->AsString())) == std::end(KnownClasses)) {
            throw engine::JsonError("The class " + type->AsString() + " is not part of a save");
        }
    }
    // An object with "$values": [1, 2] becomes the plain array [1, 2]. The inner value is moved
    // into a temporary first, since the assignment destroys the object that owned it.
    if (Json* values = json.Find("$values")) json = Json(std::move(*values));
    // The walk goes on from the unwrapped value, so lists nested in lists are checked and
    // flattened as well.
    if (json.IsArray()) std::ranges::for_each(json.Items(), CheckClasses);
    if (json.IsObject()) std::ranges::for_each(json.Members(), CheckClasses, &Json::Member::value);
}

// The legacy record keeps the hero's fields at its top level under keys of its own, such as
// "lastRewarded" for LastVisited. No key gives a name, so the hero keeps the one that Parse chose.
void DescribeHero(engine::Fields& fields, HeroModel& hero) {
    fields("lastRewarded", hero.LastVisited);
    fields("offlineProgress", hero.OfflineProgress);
    fields("playerHealth", hero.Health);
    fields("playerMana", hero.Mana);
    fields("inventory", hero.inventory);
    fields("scene", hero.Progress.scene);
    fields("visitedScenes", hero.Progress.visitedScenes);
    fields("completedQuests", hero.Progress.completedQuests);
    fields("activeEffects", hero.activeEffects);
    Records(fields, "tempStorage", hero.tempStorage);
    fields("inventorySlotsOpened", hero.inventorySlotsOpened);
    fields("playerClass", hero.HeroClass);
    fields.Check(std::ranges::count(engine::EnumValues<PlayerClass>(), hero.HeroClass) > 0, "names no class");
    fields("activeQuests", hero.Progress.activeQuests);
    fields("killStatistics", hero.Progress.killStatistics);
}

// Spreads the flat legacy keys over the model's separate profiles. The keys are the file's
// spelling and must stay when a member is renamed: "petSlotsOpened", for one, fills
// PetsBoughtSlots.
void DescribeAccount(engine::Fields& fields, PlayerDataModel& model) {
    fields("stash", model.InventoryProfile.stash);
    fields("stashSlotsOpened", model.InventoryProfile.stashSlotsOpened);

    Records(fields, "currencies", model.Currency.Currencies);
    fields("cards", model.Currency.cards);
    fields("tpTickets", model.Currency.tpTickets);
    fields("failstacks", model.Currency.failstacks);
    fields("vendorBoughtItemsList", model.Currency.vendorBoughtItemsList);
    fields("dailyGemCardDuration", model.Currency.dailyGemCardDuration);

    fields("lastUpdated", model.Meta.lastUpdated);
    fields("dateCreatedUtc", model.Meta.dateCreatedUtc);
    fields("version", model.Meta.version);
    fields("timeCheater", model.Meta.timeCheater);
    fields("lastReset", model.Meta.lastReset);
    fields("lastTicket", model.Meta.lastTicket);

    fields("sentEvents", model.Events.sentEvents);
    fields("eventLootedToday", model.Events.eventLootedToday);
    fields("anniversaryEventData", model.Events.anniversaryEventData);
    fields("easterEventData", model.Events.easterEventData);
    fields("summerEventData", model.Events.summerEventData);

    fields("petSlotsOpened", model.Pets.PetsBoughtSlots);
    Records(fields, "petSaveData", model.Pets.petSaveData);
    fields("lastPetEggUtc", model.Pets.lastPetEggUtc);
    fields("unlockedSkins", model.Pets.unlockedSkinGuids);

    fields("achievementStates", model.Achievement.AchievementStates);
    fields("activeDailyQuests", model.Achievement.ActiveDailyQuests);
    fields("completedDailyQuests", model.Achievement.CompletedDailyQuests);

    fields("discordBaitedGems", model.Flags.discordBaitedGems);
    fields("rewards7duration", model.Flags.rewards7duration);
    fields("rewards7claimed", model.Flags.rewards7claimed);
    fields("playerAskedForReview", model.Flags.playerAskedForReview);
    fields("dailyGemCardClaimed", model.Flags.dailyGemCardClaimed);

    fields("infinityTower", model.InfinityTower);
    fields("processingData", model.ProcessingData);
    fields("thisDayActivity", model.ProgressProfile.thisDayActivity);
    fields("thisDayClaimedRewards", model.ProgressProfile.thisDayClaimedRewards);
    fields("riVavorDiscount", model.Purchases.RiVavorHunterDiscount);
    fields("purchasedBundles", model.Purchases.purchasedBundles);
    fields("bonfire", model.Bonfire);

    fields("mutedFx", model.Settings.mutedFx);
    fields("mutedSound", model.Settings.mutedSound);
    fields("tapControls", model.Settings.tapControls);
    fields("fps60", model.Settings.fps60);
}

}  // namespace

void MtxSaveData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("isEquipped", isEquipped);
}

void LegacySkill::Describe(engine::Fields& fields) {
    std::string type;
    fields("$type", type);
    fields("currentXp", currentXp);
    fields("currentLevel", currentLevel);
    // Levels count from 1, so a saved 0 or less is raised to it.
    currentLevel = std::max(currentLevel, 1);
    const auto skills = engine::EnumValues<SkillName>();
    // The class name is all that tells which skill a record is for. "Player.Skills.CombatSkill,
    // Game" is cut to "CombatSkill" and matches the enum name "Combat" with "Skill" added, so
    // renaming an enumerator would stop its old records from being recognised.
    const auto skill = std::ranges::find(skills, SimpleClassName(type),
                                         [](SkillName name) { return engine::EnumName(name) + "Skill"; });
    // Has to come before the dereference, as the end iterator points at no skill.
    fields.Check(skill != skills.end(), "names no skill");
    ESkill = *skill;
}

GameData GameData::Parse(std::string_view text) {
    Json json = Json::Parse(text);
    // Must run before the fields are read, which expect plain arrays where the file may have
    // wrapped ones.
    CheckClasses(json);

    // A missing key means what a new record held then, which for these is not what a new model holds.
    constexpr std::size_t SlotsThen = 25;
    GameData data;
    // Describe asks for the current hero, and on an empty list that call would create one named
    // "Gamer" without the values set below.
    HeroModel& hero = data.model->Heroes.CreateNewHero("MainHero");
    // A save without "playerHealth" thus loads with 100 and not the 10 of a new HeroModel.
    hero.Health = 100;
    hero.Mana = 30;
    // A new model has no inventory slots. This makes 25 empty ones, each null, which stand when
    // the file has no "inventory" key.
    hero.inventory.resize(SlotsThen);
    data.model->InventoryProfile.stash.resize(SlotsThen);
    data.model->Flags.rewards7duration.reset();
    data.model->Settings.fps60 = true;

    engine::FromJson(json, data);
    return data;
}

void GameData::Describe(engine::Fields& fields) {
    DescribeHero(fields, model->Heroes.CurrentHero());
    DescribeAccount(fields, *model);
    // From here on the keys fill GameData's own members. A caller that took only the model from
    // the result would lose the gear, talents, skills and active pet.
    fields("equipmentDictionary", equipmentDictionary);
    fields("equipment", equipment);
    Records(fields, "equipmentItems", equipmentItems);
    fields("talents", talents);
    fields("enhancements", enhancements);
    fields("activePetName", activePetName);
    fields("unlockedMtx", unlockedMtx);
    fields("achievementProgress", achievementProgress);
    fields("playerSkills", playerSkills);
}

}  // namespace game
