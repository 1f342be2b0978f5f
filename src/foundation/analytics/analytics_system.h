#pragma once

#include <memory>
#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "foundation/analytics/analytics_event.h"
#include "foundation/analytics/analytics_names.h"

namespace game {

/// Delivers events to one back end.
class IAnalyticsStrategy {
public:
    virtual ~IAnalyticsStrategy() = default;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

/// The one entry point for analytics. It merges the kills of a much-farmed enemy and hands events to every back end.
class AnalyticsSystem : public engine::Service, public engine::Published<AnalyticsSystem> {
public:
    static void Log(AnalyticsEvent event, bool addDefaultParameters = true);

    /// They are served in the order of adding.
    void AddStrategy(std::unique_ptr<IAnalyticsStrategy> strategy) { _strategies.push_back(std::move(strategy)); }

private:
    void LogKills(AnalyticsEvent event);
    void SendBatch();
    void Send(const AnalyticsEvent& event);

    std::vector<std::unique_ptr<IAnalyticsStrategy>> _strategies;
    std::optional<AnalyticsEvent> _batchedKills;
};

}  // namespace game
