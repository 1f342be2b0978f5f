#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Null, an integer, a floating number or a text.
using TelemetryValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using TelemetryParameters = std::vector<std::pair<std::string, TelemetryValue>>;

/// The analytics service.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// False when events cannot be recorded.
    virtual bool IsAvailable() const = 0;
    virtual void LogEvent(const std::string& name, const TelemetryParameters& parameters) = 0;
};

/// The social network's kit.
class SocialSink {
public:
    virtual ~SocialSink() = default;

    /// `onComplete` comes in a later frame. `onGameShown` reports when the kit covers and uncovers the game.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool shown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const TelemetryParameters& parameters) = 0;
    virtual void LogPurchase(float revenue, const std::string& currency, const TelemetryParameters& parameters) = 0;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

/// The attribution service.
class AttributionSink {
public:
    virtual ~AttributionSink() = default;

    virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) = 0;
};

/// Crash reporting.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Attached to every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void ReportException(const std::string& message) = 0;
};

}  // namespace platform
