/*
 * Drives a running game and compares the names, amounts and parameters that arrive at one
 * recording sink with what each analytics strategy should pass on. The fixture starts the game,
 * then registers three strategies that all write to that sink, so one logged event can leave
 * several entries in the order of registration. Tests empty the record between steps, which makes
 * each expectation cover only what happened since the last one.
 */
#include "foundation/analytics/analytics_strategies.h"
#include "foundation/fixtures.h"
#include "foundation/game_service.h"

namespace game {

namespace {

using testing::ElementsAre;

/// Stands at the far end of all three back ends, and notes what reaches them.
struct BackEnds : platform::AnalyticsSink, platform::SocialSink, platform::AttributionSink {
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    void LogEvent(const std::string& name, const platform::TelemetryParameters& parameters) override {
        got.push_back(name);
        // Only this channel keeps its parameters, so after a purchase that reaches all three, the
        // last event still describes what came through here.
        last.Parameters = parameters;
    }
    void LogAppEvent(const std::string& name, std::optional<float>, const platform::TelemetryParameters&) override {
        got.push_back("social " + name);
    }
    void LogPurchase(float revenue, const std::string& currency, const platform::TelemetryParameters&) override {
        got.push_back(fmt::format("social {} {}", revenue, currency));
    }
    void TrackEvent(const std::string& token, const std::optional<platform::Revenue>& revenue) override {
        got.push_back(fmt::format("{} {}", token, revenue->amount));
    }

    std::vector<std::string> Take() { return std::exchange(got, {}); }

    std::vector<std::string> got;
    AnalyticsEvent last{""};
};

struct Analytics : testing::Test {
    Analytics() {
        game.Start();
        AnalyticsSystem::Instance->AddStrategy(std::make_unique<FirebaseAnalyticsStrategy>(ends));
        AnalyticsSystem::Instance->AddStrategy(std::make_unique<FacebookAnalyticsStrategy>(ends));
        AnalyticsSystem::Instance->AddStrategy(std::make_unique<AdjustAnalyticsStrategy>(ends, "token"));
    }

    // Declared before the game and so destroyed after it, because the strategies added in the
    // constructor report to it.
    BackEnds ends;
    playtest::Driver game;
};

TEST_F(Analytics, EachBackEndGetsItsShare) {
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::SceneVisited, 1));
    EXPECT_THAT(ends.Take(), ElementsAre("level_start"));
    EXPECT_THAT(ends.last.Find<std::string>("level_name"), testing::Pointee(std::string("0.1")));
    EXPECT_THAT(ends.last.Find<std::int64_t>("level_mining"), testing::Pointee(1));

    AnalyticsEvent purchase(EventNames::IAPPurchaseSuccessful);
    purchase.AddParameter(ParameterNames::IAPRevenue, 2.5).AddParameter(ParameterNames::IAPCurrency, "EUR");
    // With false the event arrives with just the two parameters added above, whereas the scene
    // event, logged without that argument, arrived with a level name that the test never gave it.
    AnalyticsSystem::Log(purchase, false);
    EXPECT_THAT(ends.Take(), ElementsAre("IAP_Successful", "social 2.5 EUR", "token 2.5"));
    EXPECT_EQ(ends.last.Parameters.size(), 2u);

    // The record is empty here, and scene 1.0 is entered twice, yet the unique visit is counted
    // once over all three moves.
    for (const char* scene : {"1.0", "1.2", "1.0"}) game.GoTo(scene);
    EXPECT_EQ(std::ranges::count(ends.got, "visited_town_unique"), 1);
}

TEST_F(Analytics, KillsPastTheHundredthAreMergedByTheTen) {
    GameService& service = *GameService::Instance;
    service.AddKill("Wasp", 100);
    EXPECT_THAT(ends.Take(), ElementsAre("kills"));
    for (int i = 0; i < 10; ++i) service.AddKill("Wasp");
    EXPECT_THAT(ends.Take(), ElementsAre());

    // Kills 101 to 110 were held back. The 111th sends them as one event, with a sum of 10 and a
    // count of 110, and is itself held.
    service.AddKill("Wasp");
    EXPECT_THAT(ends.Take(), ElementsAre("kills"));
    EXPECT_THAT(ends.last.Find<double>("valueToSum"), testing::Pointee(10));
    EXPECT_THAT(ends.last.Find<std::int64_t>("kill_count"), testing::Pointee(110));

    // One event is the held 111th Wasp, sent because another enemy was killed; the other is the
    // first Moth, far below a hundred.
    service.AddKill("Moth");
    EXPECT_THAT(ends.Take(), ElementsAre("kills", "kills"));
    service.AddKill("Wasp");
    // The 112th Wasp is still held, and must go out before the suspend event, or it could be lost
    // with the app.
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::AppSuspend), false);
    EXPECT_THAT(ends.Take(), ElementsAre("kills", "app_suspend"));
}

}  // namespace

}  // namespace game
