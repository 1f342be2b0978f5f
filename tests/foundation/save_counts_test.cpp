/*
 * Checks that a save swollen with entries that content does not know loads with them left out,
 * told once in the log, and stays so when saved again. Each test hands RestartWithHero a change to
 * the first hero's JSON, which is applied to the file between two launches of the same driver. It
 * then looks at the running services, at the captured log, and at what SavedIn reads back after
 * another save.
 */
#include "economy/items/equippable_item.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/assets/resources.h"
#include "foundation/analytics/analytics_event.h"
#include "foundation/fixtures.h"
#include "hero/effects/status_effect_service.h"

namespace game {

namespace {

using engine::Json;

/// Plays a new game to town, changes the main hero's record in the file, and starts again from that.
void RestartWithHero(playtest::Driver& game, const std::function<void(Json& hero)>& change) {
    game.Start();
    game.GoTo("1.0");
    game.Quit();
    const std::string file = game.DataFolder() + "/data.sav";
    // The record is changed as JSON rather than through the model, so that it can hold entries
    // that no play would give it.
    Json save = Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(file)));
    change(save.Find("Heroes")->Find("Heroes")->Items().at(0));
    // Ahead of the account's copy by less than a minute, so that it loads without asking.
    Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;
    engine::WriteFileSafely(file, DataFileHandlerService::Crypt(save.Dump()));
    game.Relaunch();
    game.Start();
}

std::string GuidOfSome(EquipmentType slot) {
    for (const UpgradableItem* gear : engine::Resources::LoadAll<UpgradableItem>("Items")) {
        if (gear->equipmentType == slot) return gear->guid;
    }
    throw std::logic_error("content has no gear for that slot");
}

std::size_t LinesWith(const support::CapturedLog& log, std::string_view text) {
    // Counts lines, not occurrences, so a result of 1 means that thousands of entries were told in
    // a single line.
    return static_cast<std::size_t>(std::ranges::count_if(
        log.lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool HoldsStackOf(const std::vector<std::shared_ptr<ItemDetail>>& stacks, const std::string& guid) {
    // A place in the list may be null, so the pointer is tested before its guid is read.
    return std::ranges::any_of(stacks, [&](const auto& stack) { return stack && stack->itemGuid == guid; });
}

/// Only a damaged file names other slots, but then any number of them, and every analytics event lists the slots.
TEST(SaveCounts, SlotsThatNoEquipmentHasAreLeftOutOnceAndWhatTheyHeldIsKept) {
    playtest::Driver game;
    const std::string helmet = GuidOfSome(EquipmentType::Helmet), ring = GuidOfSome(EquipmentType::Ring);
    const auto stackOf = [](const std::string& guid) {
        return Json::Object({{"itemGuid", guid}, {"Amount", 1}, {"EnhancementLevel", 0}, {"Level", 0}});
    };
    const std::size_t slots = engine::EnumValues<EquipmentType>().size();
    std::optional<support::CapturedLog> log;
    RestartWithHero(game, [&](Json& hero) {
        hero.Find("equipment")->Set("Helmet", stackOf(helmet));
        auto& equipment = hero.Find("equipment")->Members();
        // These are 30,000 empty slots, numbered 100 to 30,099. Slot 40000 follows them with a
        // ring, so that there is an item to lose.
        for (int slot = 100; slot < 30'100; ++slot) equipment.push_back({std::to_string(slot), Json()});
        equipment.push_back({"40000", stackOf(ring)});
        // Capture starts here, after the first launch and before the second, so the counts below
        // leave out whatever the first launch logged.
        log.emplace();
    });

    HeroModel& hero = Storage().CurrentHero();
    EXPECT_EQ(hero.equipment.size(), slots);
    EXPECT_EQ(LinesWith(*log, "slots that the game does not have"), 1u);
    EXPECT_EQ(PlayerEquipmentService::Instance->Get(EquipmentType::Helmet)->itemGuid, helmet);
    // Either list will do: the rule is that the item is not lost with its slot.
    EXPECT_TRUE(HoldsStackOf(hero.inventory, ring) || HoldsStackOf(hero.tempStorage, ring));
    Storage().Save(true);
    EXPECT_EQ(SavedIn(game.DataFolder())->Heroes.CurrentHero().equipment.size(), slots);

    // The events list the slots from the record, and they may come before the record is cleaned.
    for (int slot = 100; slot < 1'100; ++slot) hero.equipment.AddAbsent(static_cast<EquipmentType>(slot), nullptr);
    EXPECT_EQ(PlayerEquipmentService::Instance->GetEquippedItems().size(), slots);
    AnalyticsEvent event("test");
    event.AddDefaultParameters();
    // A thousand slots were added above, so listing them would go far past this bound.
    EXPECT_LE(event.Parameters.size(), slots + 4);
}

TEST(SaveCounts, EffectsThatContentLacksAreLeftOutAndEachRunsOnceForItsLongestTime) {
    playtest::Driver game;
    std::optional<support::CapturedLog> log;
    RestartWithHero(game, [&](Json& hero) {
        Json& effects = *hero.Find("activeEffects");
        for (int effect = 0; effect < 5'000; ++effect) {
            effects.Push(Json::Object({{"uid", fmt::format("Retired{}", effect)}, {"duration", 1e6}, {"value", 1}}));
        }
        // The longest time stands in the middle, so keeping the first record (50) or the last
        // (400) would fail the check for more than 800. That bound leaves 100 seconds for the time
        // played since the load.
        for (const int seconds : {50, 900, 400}) {
            effects.Push(Json::Object({{"uid", "StrengthPotion"}, {"duration", seconds}, {"value", 3}}));
        }
        log.emplace();
    });

    const auto& running = StatusEffectService::Instance->ActiveEffects();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].uid, "StrengthPotion");
    EXPECT_GT(running[0].duration, 800);
    EXPECT_EQ(LinesWith(*log, "effects that the game does not have"), 1u);
    EXPECT_EQ(LinesWith(*log, "more records of effects already running"), 1u);

    game.Wait(2);
    Storage().Save(true);
    EXPECT_EQ(SavedIn(game.DataFolder())->Heroes.CurrentHero().activeEffects.size(), 1u);
}

}  // namespace

}  // namespace game
