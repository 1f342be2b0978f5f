/*
 * Plays the whole story with a bot, as each of three hero classes in turn, and checks the game
 * clock at three quests. One driver and one bot carry a single run through the test, so a later
 * expectation rests on the stretches played before it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "economy/currencies/currency_service.h"
#include "foundation/game_service.h"
#include "story/bot/bot.h"
#include "story/dice.h"

namespace story {
namespace {

using game::PlayerClass;

constexpr double Minute = 60, Hour = 3600;

class Story : public testing::TestWithParam<PlayerClass> {};

TEST_P(Story, CanBePlayedToTheEndAtItsPace) {
    playtest::Driver game(Dice());
    game.Start();
    engine::Object listener;
    std::optional<double> firstKill;
    // Subscribed before the bot plays, so no kill is missed; once the optional is filled, later
    // kills leave it alone.
    game::GameService::OnMobKillsChanged.Subscribe(&listener, [&](const std::string&, std::int64_t) {
        if (!firstKill) firstKill = Now();
    });
    Bot bot(game, GetParam());

    bot.PlayThrough("Q2reachtown");
    EXPECT_LT(firstKill.value(), 15);
    EXPECT_LT(Now(), 3 * Minute);
    bot.PlayThrough("Q11killboss");
    // Passes from 33 to 57 minutes, counted from the start.
    EXPECT_NEAR(Now(), 45 * Minute, 12 * Minute);
    bot.PlayThrough("Qa2q10killboss");
    EXPECT_NEAR(Now(), 10 * Hour, 2 * Hour);
    EXPECT_EQ(game::GameService::Instance->GetKills("Jotunn"), 1);

    const auto& currencies = *game::CurrencyService::Instance;
    EXPECT_EQ(currencies.Get(game::CurrencyType::Gem), currencies.GetTotal(game::CurrencyType::Gem))
        << "gems were spent";
    if (HasFailure()) fmt::print("{}", bot.Progress());
}

INSTANTIATE_TEST_SUITE_P(AsA, Story, testing::Values(PlayerClass::Warrior, PlayerClass::Mage, PlayerClass::Rogue),
                         [](const auto& test) { return engine::EnumName(test.param); });

}  // namespace
}  // namespace story
