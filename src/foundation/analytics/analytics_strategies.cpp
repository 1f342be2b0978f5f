/*
 * Turns one game event into the call that each back end expects. Firebase takes every event with
 * some names changed, Facebook drops the frequent ones and handles purchases apart, and Adjust
 * takes purchases alone. The last two share one way of reading the revenue.
 */
#include "foundation/analytics/analytics_strategies.h"

namespace game {

namespace {

constexpr std::string_view FrequentEvents[] = {
    EventNames::MonsterKill,     EventNames::AcquirableBought, EventNames::EnhancementAcquired, EventNames::AppSuspend,
    EventNames::LevelUp,         EventNames::SceneVisited,     EventNames::ItemCrafted,         EventNames::PlayerDead,
    EventNames::TowerFloorStart, EventNames::TowerFloorSuccess};

// Empty unless both amount and currency are there, so an amount never goes out without its
// currency.
std::optional<platform::Revenue> RevenueOf(const AnalyticsEvent& event) {
    const auto* amount = event.Find<double>(ParameterNames::IAPRevenue);
    const auto* currency = event.Find<std::string>(ParameterNames::IAPCurrency);
    if (!amount || !currency) return {};
    return platform::Revenue{*amount, *currency};
}

}  // namespace

void FirebaseAnalyticsStrategy::LogEvent(const AnalyticsEvent& event) {
    // All other standard names of the service are ours too.
    platform::TelemetryParameters parameters = event.Parameters;
    // Renames in the local copy, since the other strategies are handed the same event.
    for (auto& [name, value] : parameters) {
        if (name == ParameterNames::AdRevenue) name = "value";
    }
    if (event.ValueToSum) parameters.emplace_back("valueToSum", double{*event.ValueToSum});
    _sink.LogEvent(event.EventName == EventNames::SceneVisited ? "level_start" : event.EventName, parameters);
}

void FacebookAnalyticsStrategy::LogEvent(const AnalyticsEvent& event) {
    // Events that come before the kit is initialised are dropped, not queued.
    if (std::ranges::count(FrequentEvents, event.EventName) > 0 || !_sink.IsInitialized()) return;
    if (event.EventName != EventNames::IAPPurchaseSuccessful) {
        _sink.LogAppEvent(event.EventName, event.ValueToSum, event.Parameters);
    } else if (const auto revenue = RevenueOf(event)) {
        // A purchase without revenue is not sent here at all, not even as a plain event.
        _sink.LogPurchase(static_cast<float>(revenue->amount), revenue->currency, event.Parameters);
    }
}

void AdjustAnalyticsStrategy::LogEvent(const AnalyticsEvent& event) {
    // Here a purchase without revenue is still tracked, with an empty revenue.
    if (event.EventName == EventNames::IAPPurchaseSuccessful) _sink.TrackEvent(_purchaseToken, RevenueOf(event));
}

}  // namespace game
