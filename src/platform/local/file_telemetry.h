#pragma once

#include "engine/core/object.h"
#include "platform/local/capped_log.h"
#include "platform/telemetry.h"

namespace platform {

/// Analytics, social events, attribution and crash reports, each written to a file in one folder and nowhere else.
class FileTelemetry final : public AnalyticsSink,
                            public SocialSink,
                            public AttributionSink,
                            public CrashReporter,
                            private engine::Object {
public:
    explicit FileTelemetry(const std::filesystem::path& folder);

    bool IsAvailable() const override { return _analytics.IsWritable(); }
    void LogEvent(const std::string& name, const TelemetryParameters& parameters) override;

    /// Has no screens of its own, so it never covers the game.
    void Initialize(std::function<void()> onComplete, std::function<void(bool shown)> onGameShown) override;
    bool IsInitialized() const override { return _socialInitialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const TelemetryParameters& parameters) override;
    void LogPurchase(float revenue, const std::string& currency, const TelemetryParameters& parameters) override;

    void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override;

    void SetCustomKey(const std::string& key, const std::string& value) override;
    void ReportException(const std::string& message) override;

private:
    CappedLog _analytics;
    CappedLog _social;
    CappedLog _attribution;
    CappedLog _crashes;
    engine::Json _customKeys = engine::Json::Object();
    bool _socialInitialized = false;
};

}  // namespace platform
