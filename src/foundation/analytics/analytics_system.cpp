/*
 * Takes each event through one static entry and passes it to the strategies, in order. Kills above
 * a total are held in a single batch, which goes out before any event that does not belong to it,
 * so the order of events is kept.
 */
#include "foundation/analytics/analytics_system.h"

#include "engine/core/log.h"

namespace game {

namespace {

/// An enemy's kills are reported one by one up to this total.
constexpr std::int64_t KillsSentSingly = 100;
constexpr float KillsInBatch = 10;

std::string MobOf(const AnalyticsEvent& kills) {
    const auto* name = kills.Find<std::string>(ParameterNames::MonsterName);
    return name ? *name : "";
}

}  // namespace

void AnalyticsSystem::Log(AnalyticsEvent event, bool addDefaultParameters) {
    // Without a published instance the event is dropped.
    if (!Instance) return;
    if (addDefaultParameters) event.AddDefaultParameters();
    if (event.EventName == EventNames::MonsterKill) return Instance->LogKills(std::move(event));
    Instance->SendBatch();
    Instance->Send(event);
}

void AnalyticsSystem::LogKills(AnalyticsEvent event) {
    // With a value of 1 a kill, kill 101 opens a batch and kill 110 brings its sum to 10. Kill 111
    // sends that batch and opens the next.
    if (_batchedKills && (MobOf(*_batchedKills) != MobOf(event) || _batchedKills->ValueToSum >= KillsInBatch)) {
        SendBatch();
    }
    const auto* total = event.Find<std::int64_t>(ParameterNames::TotalMonsterKillCount);
    if (!total || *total <= KillsSentSingly) {
        Send(event);
    } else if (!_batchedKills) {
        _batchedKills = std::move(event);
    } else {
        std::optional<float>& sum = _batchedKills->ValueToSum;
        // One kill without a value leaves the whole batch without a sum.
        sum = sum && event.ValueToSum ? std::optional(*sum + *event.ValueToSum) : std::nullopt;
        _batchedKills->AddParameter(ParameterNames::TotalMonsterKillCount, *total);
    }
}

void AnalyticsSystem::SendBatch() {
    // Emptied before it is sent, so an event logged during the sending cannot send the batch
    // again.
    if (const auto batch = std::exchange(_batchedKills, std::nullopt)) Send(*batch);
}

void AnalyticsSystem::Send(const AnalyticsEvent& event) {
    for (const auto& strategy : _strategies) engine::Guarded([&] { strategy->LogEvent(event); });
}

}  // namespace game
