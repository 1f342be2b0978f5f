/*
 * Plays one random round for every pair of a seed and a stage, and fails on a logged error, an
 * overdrawn currency or stack, or a game that does not start again afterwards. One set of dice,
 * seeded from that pair, picks the screen, prepares the stage and steers the monkey. The model is
 * checked before the relaunch, while it still holds what the monkey left.
 */
#include "soak/monkey.h"

#include "engine/assets/resources.h"
#include "foundation/fixtures.h"
#include "soak/stages.h"
#include "world/events/seasonal_event_config.h"

namespace soak {
namespace {

using namespace game;

constexpr int ActionsPerRound = 2000;

void ExpectNothingOverdrawn(const PlayerDataModel& model) {
    // Copies, so that the heroes' entries can be appended without growing the model's own lists.
    auto currencies = model.Currency.Currencies;
    ItemSlots stacks = model.InventoryProfile.stash;
    for (const auto& hero : model.Heroes.Heroes) {
        std::ranges::copy(hero->Currencies, std::back_inserter(currencies));
        std::ranges::copy(hero->inventory, std::back_inserter(stacks));
    }
    for (const auto& currency : currencies) EXPECT_GE(currency->current, 0) << engine::EnumName(currency->name);
    for (const auto& stack : stacks) EXPECT_TRUE(!stack || stack->Amount > 0) << stack->itemGuid;
}

/// The seasonal events take turns from seed to seed.
void ChooseSeason(int seed) {
    const auto events = engine::Resources::LoadAll<SeasonalEventConfig>("Events");
    // The size is the divisor, so there must be at least one event. With three of them, seed 7
    // leaves only the one at index 1 active.
    for (SeasonalEventConfig* event : events) event->active = event == events[seed % events.size()];
}

void PlayRound(Stage stage, int seed) {
    const engine::Vec2 screens[] = {{1280, 720}, {800, 600}, {1260, 540}};
    // The stages count from 0 to 2, so seed 5 takes 15 to 17 and seed 6 goes on at 18: no two
    // rounds share a number.
    Dice dice(seed * 3 + static_cast<int>(stage));
    // Outlives the game, so that errors logged while it is torn down count too.
    support::CapturedLog log;
    try {
        playtest::Driver game({.seed = static_cast<std::uint64_t>(seed),
                               .screenSize = dice.Among(screens),
                               .beforeInstall = [seed] { ChooseSeason(seed); }});
        StartAt(stage, game, dice);
        Monkey monkey(game, dice);
        monkey.Play(ActionsPerRound);
        EXPECT_GT(monkey.ControlsTried(), 20) << "It got stuck:\n" << game.Dump();
        // For a long run's report: --gtest_output=xml lists them.
        for (const auto& [window, taps] : monkey.WindowsTried()) testing::Test::RecordProperty(window, taps);
        ExpectNothingOverdrawn(Storage().Model());

        game.Relaunch();
        game.Start(playtest::SaveChoice::LocalIfAsked);
        game.Quit();
    } catch (const playtest::Failure& failure) {
        ADD_FAILURE() << failure.what();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

class Monkeys : public testing::TestWithParam<std::tuple<int, Stage>> {};

TEST_P(Monkeys, BreakNothingAndTheSaveStillLoads) {
    PlayRound(std::get<Stage>(GetParam()), std::get<int>(GetParam()));
}

std::string RoundName(const testing::TestParamInfo<Monkeys::ParamType>& round) {
    // In the order of the enum, whose value is the index: seed 7 at the late stage becomes
    // "Late7".
    const char* const stages[] = {"Early", "Middle", "Late"};
    return stages[static_cast<int>(std::get<Stage>(round.param))] + std::to_string(std::get<int>(round.param));
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkeys,
                         testing::Combine(testing::ValuesIn(Seeds()),
                                          testing::Values(Stage::Early, Stage::Middle, Stage::Late)),
                         RoundName);

}  // namespace
}  // namespace soak
