/*
 * Feeds the loader saves that play does not produce and checks what the game makes of them. Rows
 * of a table hold JSON fragments; a loop wraps them into a minimal save, reads it with
 * PlayerDataModel::FromJson and hands the result to the row's check. The other two tests give a
 * skill record without a skill's class to the legacy conversion, and rewrite the save file between
 * two launches to see how the bag comes out of a real start.
 */
#include <fmt/core.h>

#include "economy/items/item.h"
#include "engine/assets/resources.h"
#include "foundation/fixtures.h"
#include "foundation/save/legacy/legacy_conversion.h"

namespace game {

namespace {

/// What reading makes of a hero's records, and of the account's currencies, that no play writes.
struct Reading {
    const char* what;
    /// The members of the hero's record, and of the account's currency list.
    const char* hero;
    // A whole JSON array with its brackets, unlike the hero's text, which goes between braces that
    // the test adds.
    const char* accountCurrencies;
    // A failed ASSERT in a check leaves just that check, so the loop still goes on to the next
    // reading.
    std::function<void(const HeroModel& hero, const PlayerDataModel& save)> check;
};

// The first record of the type, or null when there is none. The list keeps ownership, so the
// pointer is good no longer than the record in it.
const CurrencyData* Find(const std::vector<std::shared_ptr<CurrencyData>>& currencies, CurrencyType type) {
    const auto found = std::ranges::find(currencies, type, &CurrencyData::name);
    return found == currencies.end() ? nullptr : found->get();
}

// Flattens the records to tuples in their stored order, so that one ElementsAre checks count,
// order, level and experience together.
std::vector<std::tuple<SkillName, int, float>> Skills(const HeroModel& hero) {
    std::vector<std::tuple<SkillName, int, float>> skills;
    for (const auto& skill : hero.skillModels)
        skills.emplace_back(skill->ESkill, skill->currentLevel, skill->currentXp);
    return skills;
}

using testing::ElementsAre;
using testing::FieldsAre;

const Reading Readings[] = {
    // An older version could write a skill twice; the record further on is the one played, in either order.
    {"two records of a skill, the further last",
     R"("skillModels": [{"ESkill": 1, "currentLevel": 3, "currentXp": 90}, {"ESkill": 1, "currentLevel": 5, "currentXp": 2}])",
     "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // Level counts before experience: level 5 with 2 beats level 3 with 90.
         EXPECT_THAT(Skills(hero), ElementsAre(FieldsAre(SkillName::Mining, 5, 2.f)));
     }},
    {"two records of a skill, the further first",
     R"("skillModels": [{"ESkill": 2, "currentLevel": 5, "currentXp": 2}, {"ESkill": 0, "currentLevel": 2, "currentXp": 1},
                        {"ESkill": 2, "currentLevel": 3, "currentXp": 90}])",
     "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // The mirror of the row above, with another skill between the two records. Woodcutting
         // stays ahead of Combat, where its first record stood.
         EXPECT_THAT(Skills(hero),
                     ElementsAre(FieldsAre(SkillName::Woodcutting, 5, 2.f), FieldsAre(SkillName::Combat, 2, 1.f)));
     }},
    {"two records of a skill at one level",
     R"("skillModels": [{"ESkill": 1, "currentLevel": 4, "currentXp": 10}, {"ESkill": 1, "currentLevel": 4, "currentXp": 30},
                        {"ESkill": 1, "currentLevel": 4, "currentXp": 20}])",
     "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // At equal levels the experience decides. The highest, 30, stands in the middle, so
         // keeping simply the first or the last record would fail.
         EXPECT_THAT(Skills(hero), ElementsAre(FieldsAre(SkillName::Mining, 4, 30.f)));
     }},
    {"skills of kinds the game does not know",
     R"("skillModels": [{"ESkill": 3, "currentLevel": 9}, {"ESkill": 1, "currentLevel": 2}, {"ESkill": -1, "currentLevel": 9},
                        {"ESkill": 2147483647, "currentLevel": 9}])",
     "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // Kinds 3, -1 and 2147483647 are dropped without disturbing the Mining record between
         // them, whose absent currentXp reads as 0.
         EXPECT_THAT(Skills(hero), ElementsAre(FieldsAre(SkillName::Mining, 2, 0.f)));
     }},
    {"negative experience, health and mana",
     R"("Health": -40, "Mana": -0.5, "skillModels": [{"ESkill": 0, "currentLevel": 3, "currentXp": -7}])", "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // Negative values are raised to 0, and the skill itself stays at its level 3.
         EXPECT_EQ(hero.Health, 0);
         EXPECT_EQ(hero.Mana, 0);
         EXPECT_THAT(Skills(hero), ElementsAre(FieldsAre(SkillName::Combat, 3, 0.f)));
     }},
    {"health, mana and experience as play leaves them",
     R"("Health": 0.25, "Mana": 12, "skillModels": [{"ESkill": 0, "currentLevel": 3, "currentXp": 0.5}])", "[]",
     [](const HeroModel& hero, const PlayerDataModel&) {
         // Fractions between 0 and 1 must survive the lower bound unrounded. 0.25 and 0.5 are
         // exact in a float, so plain equality will do.
         EXPECT_EQ(hero.Health, 0.25f);
         EXPECT_EQ(hero.Mana, 12);
         EXPECT_THAT(Skills(hero), ElementsAre(FieldsAre(SkillName::Combat, 3, 0.5f)));
     }},
    // Balances add up, in the hero's list and the account's alike, and none is below 0.
    {"two records and negative balances of a currency",
     R"("Currencies": [{"name": 0, "current": 5, "total": 7}, {"name": 0, "current": 2, "total": 2},
                       {"name": 1, "current": -4, "total": -1}, {"name": 99, "current": 8}])",
     R"([{"name": 4, "current": 10, "total": 10}, {"name": 4, "current": 1, "total": 3}, {"name": 3, "current": -2},
         {"name": -3, "current": 8}])",
     [](const HeroModel& hero, const PlayerDataModel& save) {
         // Four records become two: both of name 0 merge and 99 is dropped. The ASSERT leaves
         // before Find's result is dereferenced for a list of the wrong size.
         ASSERT_EQ(hero.Currencies.size(), 2u);
         // 5 + 2 gives 7 current, and 7 + 2 gives 9 total.
         EXPECT_THAT(
             *Find(hero.Currencies, CurrencyType::Gold),
             testing::AllOf(testing::Field(&CurrencyData::current, 7), testing::Field(&CurrencyData::total, 9)));
         // The record with -4 and -1 is kept, with both amounts raised to 0.
         EXPECT_THAT(
             *Find(hero.Currencies, CurrencyType::Skillpoint),
             testing::AllOf(testing::Field(&CurrencyData::current, 0), testing::Field(&CurrencyData::total, 0)));
         const auto& account = save.Currency.Currencies;
         ASSERT_EQ(account.size(), 2u);
         // 10 + 1 gives 11 current, and 10 + 3 gives 13 total.
         EXPECT_THAT(*Find(account, CurrencyType::Gem), testing::AllOf(testing::Field(&CurrencyData::current, 11),
                                                                       testing::Field(&CurrencyData::total, 13)));
         EXPECT_EQ(Find(account, CurrencyType::Firestone)->current, 0);
     }},
};

TEST(SaveRecords, ReadingFoldsBoundsAndLeavesOutWhatNoPlayWrites) {
    playtest::Driver game;
    for (const Reading& reading : Readings) {
        SCOPED_TRACE(reading.what);
        // What is folded or left out is told, and is no error.
        const support::CapturedLog log;
        // Doubled braces are fmt's escape for literal ones, so "{{{}}}" becomes the hero's members
        // within one pair of braces. Braces inside the inserted texts are not parsed again and
        // need no doubling.
        const auto save = PlayerDataModel::FromJson(
            fmt::format(R"({{"Heroes": {{"Heroes": [{{{}}}]}}, "Currency": {{"Currencies": {}}}}})", reading.hero,
                        reading.accountCurrencies));
        ASSERT_TRUE(save);
        reading.check(save->Heroes.CurrentHero(), *save);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

// A skill record whose class is another kind of record, or none, would otherwise be read as whatever lies past the list
// of skills.
TEST(SaveRecords, ALegacySkillOfNoSkillsClassIsRefused) {
    playtest::Driver game;
    // The first record names a class that is no skill's, the second has no "$type" at all. Either
    // must stop the whole conversion instead of being skipped.
    for (const char* skill : {R"({"$type": "Player.Talent, Game", "currentLevel": 3})", R"({"currentLevel": 3})"}) {
        EXPECT_THROW(ConvertLegacySave(fmt::format(R"({{"version": "0.140", "playerSkills": [{}]}})", skill)),
                     engine::JsonError)
            << skill;
    }
}

/// On the start, a stack of an item that content lacks leaves its slot free, and one that lies past the last slot
/// comes into the first free slot, next to what the bag held.
TEST(SaveRecords, TheBagKeepsItsStacksAndTakesInStraysButNotUnknownItems) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");  // Which writes the save.
    // A guid that content does have, so that the two stacks carrying it differ from the unknown
    // one in nothing but amount and slot.
    const std::string guid = engine::Resources::LoadAll<Item>("Items").at(0)->guid;
    // The file is edited between two runs, so that the running game does not write over the edit.
    game.Quit();
    const std::string file = game.DataFolder() + "/data.sav";
    engine::Json save = engine::Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(file)));
    // A reference into the parsed tree: what is set through it changes the save that is dumped
    // below.
    engine::Json& hero = save.Find("Heroes")->Find("Heroes")->Items().at(0);
    auto& slots = hero.Set("inventory", engine::Json::Array()).Items();
    // The new slots are null, which stands for an empty slot. 5'000 puts the last stack far past
    // the end of the bag.
    slots.resize(5'000);
    // The amounts 2, 5 and 3 differ, so that each stack can be told apart after the load.
    slots[0] = engine::Json::Object({{"Amount", 2}, {"itemGuid", guid}, {"EnhancementLevel", 0}, {"Level", 0}});
    slots[1] =
        engine::Json::Object({{"Amount", 5}, {"itemGuid", "no-such-item"}, {"EnhancementLevel", 0}, {"Level", 0}});
    slots[4'999] = engine::Json::Object({{"Amount", 3}, {"itemGuid", guid}, {"EnhancementLevel", 0}, {"Level", 0}});
    engine::Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    // Moves the stamp 30 seconds ahead, so that the start chooses this file over the cloud's copy.
    lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;
    engine::WriteFileSafely(file, DataFileHandlerService::Crypt(save.Dump()));

    // Captures from before the relaunch, since the message about the dropped stack is expected
    // from the load.
    support::CapturedLog log;
    game.Relaunch();
    game.Start();
    const auto& bag = Storage().CurrentHero().inventory;
    // Guards the subtraction of 2 and the access to bag[1] below.
    ASSERT_GE(bag.size(), 2u);
    // Empty slots count as 0, so the list has one number for each slot of the bag.
    const auto amounts = [&] {
        std::vector<int> held;
        for (const auto& stack : bag) held.push_back(stack ? stack->Amount : 0);
        return held;
    }();
    // All slots but two are empty, and those two hold 2 and 3. That accounts for the whole bag, so
    // the 5 of the unknown item cannot be in it.
    EXPECT_THAT(amounts, testing::AllOf(testing::Contains(0).Times(std::ssize(bag) - 2), testing::Contains(2),
                                        testing::Contains(3)));
    ASSERT_TRUE(bag[0] && bag[1]);
    EXPECT_EQ(bag[0]->Amount, 2);
    // The stack from slot 4'999 lands in slot 1, which is free just because the unknown item was
    // left out of it.
    EXPECT_EQ(bag[1]->Amount, 3);
    EXPECT_TRUE(bag[1]->Item);
    // The message gives the slot by its index in the file, where the unknown item stood at 1.
    EXPECT_TRUE(log.Contains("of the stack in slot 1; it is left out"));
}

}  // namespace

}  // namespace game
