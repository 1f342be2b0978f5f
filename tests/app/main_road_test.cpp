/*
 * Plays the opening from the first scene to the town by doing only what the screen prompts, at
 * three screen sizes. Each pass then relaunches the game and checks that scene, kills, gold and
 * completed quests have come through. The log is captured from before the first launch, so an
 * error in either run fails the test.
 */
#include "economy/currencies/currency_service.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/panel.h"
#include "foundation/fixtures.h"
#include "foundation/game_service.h"
#include "hero/hero_service.h"

namespace game {

namespace {

float Gold() {
    return CurrencyService::Instance->Get(CurrencyService::Instance->GetByEnum(CurrencyType::Gold));
}

/// One move of a newcomer who does only what the screen asks.
void FollowTheGuidance(playtest::Driver& game) {
    // The order matters: rewards are dismissed before the hand is followed, and the quest's words
    // count only when neither is shown.
    if (game.IsShown("Rewards/fade")) {
        game.Tap("Rewards/fade");
    } else if (engine::ui::Element* pointedAt = engine::ui::FindShown("Guidance/.active")) {
        // For a target off the screen, the hand stands at the edge.
        engine::Vec2 point = pointedAt->WorldRect().Center();
        // On a panel 1280 wide, a target at x = 1500 is tapped at 1220.
        point.x = engine::Clamp(point.x, 60.f, engine::ui::PanelSize().x - 60);
        game.TapAt(engine::ui::PanelToScreen(point));
    } else if (game.TextOf("QuestTracker").find("Auto-Fight") != std::string::npos &&
               !HeroService::Instance->IsAutoFighting) {
        game.Tap("AutoFight");
    }
    // Waits even when nothing was asked, so that the caller's loop always moves the game on.
    game.Wait(1);
}

TEST(MainRoad, ANewcomerIsGuidedToTownAndContinuesThere) {
    for (const engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}, engine::Vec2{2520, 1080}}) {
        SCOPED_TRACE(screen.x);
        playtest::Options options;
        options.screenSize = screen;
        // Each size has its own fixed seed, so a failing pass can be played again with the same
        // one.
        options.seed = static_cast<std::uint64_t>(screen.x);
        support::CapturedLog log;
        playtest::Driver game(options);
        game.Start();
        ASSERT_EQ(engine::World::SceneName(), "0.1");

        const double start = engine::Time::Now();
        while (engine::World::SceneName() != "1.0") {
            // Both limits count from the start of the pass: the first fox must fall within 15
            // seconds, and a kill at 12 leaves 168 to reach the town.
            const double allowed = GameService::Instance->GetKills("Fox") == 0 ? 15 : 180;
            ASSERT_LT(engine::Time::Now() - start, allowed) << game.Dump();
            FollowTheGuidance(game);
        }
        const int kills = GameService::Instance->GetKills("Fox");
        const float gold = Gold();
        // A copy, since the relaunch loads the hero's progress anew and the comparison needs the
        // state from before it.
        const ProgressModel progress = Storage().CurrentHero().Progress;
        EXPECT_GT(gold, 0);

        game.Relaunch();
        game.Start();
        EXPECT_EQ(engine::World::SceneName(), "1.0");
        EXPECT_EQ(GameService::Instance->GetKills("Fox"), kills);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Storage().CurrentHero().Progress.completedQuests, progress.completedQuests);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

}  // namespace

}  // namespace game
