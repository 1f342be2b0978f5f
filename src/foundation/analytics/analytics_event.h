#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/telemetry.h"

namespace game {

/// Something that happened in the game, for `AnalyticsSystem::Log`.
struct AnalyticsEvent {
    explicit AnalyticsEvent(std::string eventName, std::optional<float> valueToSum = {})
        : EventName(std::move(eventName)), ValueToSum(valueToSum) {}

    /// A key that is already there gets the new value.
    AnalyticsEvent& AddParameter(const std::string& key, std::string value) { return Set(key, std::move(value)); }
    AnalyticsEvent& AddParameter(const std::string& key, double value) { return Set(key, value); }
    AnalyticsEvent& AddParameter(const std::string& key, std::int64_t value) { return Set(key, value); }
    AnalyticsEvent& AddParameter(const std::string& key, int value) { return Set(key, std::int64_t{value}); }
    /// The equipped items, the scene and the three skill levels.
    void AddDefaultParameters();

    /// Null when the parameter is absent or of another kind.
    template <class T>
    const T* Find(std::string_view key) const {
        for (const auto& [name, value] : Parameters) {
            if (name == key) return std::get_if<T>(&value);
        }
        return nullptr;
    }

    std::string EventName;
    platform::TelemetryParameters Parameters;
    /// What the event counts: kills made, gems added, or 1 for a plain occurrence.
    std::optional<float> ValueToSum;

private:
    AnalyticsEvent& Set(const std::string& key, platform::TelemetryValue value);
};

}  // namespace game
