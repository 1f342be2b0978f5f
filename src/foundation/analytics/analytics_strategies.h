#pragma once

#include "foundation/analytics/analytics_system.h"

namespace game {

/// Sends every event to the analytics service, under that service's standard names where it has them.
class FirebaseAnalyticsStrategy : public IAnalyticsStrategy {
public:
    explicit FirebaseAnalyticsStrategy(platform::AnalyticsSink& sink) : _sink(sink) {}
    void LogEvent(const AnalyticsEvent& event) override;

private:
    platform::AnalyticsSink& _sink;
};

/// Sends purchases, and all but the frequent events, to the social network.
class FacebookAnalyticsStrategy : public IAnalyticsStrategy {
public:
    explicit FacebookAnalyticsStrategy(platform::SocialSink& sink) : _sink(sink) {}
    void LogEvent(const AnalyticsEvent& event) override;

private:
    platform::SocialSink& _sink;
};

/// Sends only purchases, to the attribution service.
class AdjustAnalyticsStrategy : public IAnalyticsStrategy {
public:
    AdjustAnalyticsStrategy(platform::AttributionSink& sink, std::string purchaseToken)
        : _sink(sink), _purchaseToken(std::move(purchaseToken)) {}
    void LogEvent(const AnalyticsEvent& event) override;

private:
    platform::AttributionSink& _sink;
    std::string _purchaseToken;
};

}  // namespace game
