/*
 * Writes telemetry calls as JSON records to four capped logs, one for each kind of service. Calls
 * are turned into records on the spot and appended, with typed parameters converted by visiting
 * their variant. Custom keys are the exception: they stay in memory and are written with each
 * exception reported afterwards.
 */
#include "platform/local/file_telemetry.h"

#include "engine/core/worker.h"

namespace platform {
namespace {

using engine::Json;

// Chosen over the template below for a parameter that holds no value, which then keeps its name in
// the record with a default Json.
Json ToJson(std::monostate) {
    return {};
}
Json ToJson(const auto& value) {
    return value;
}

Json ParametersToJson(const TelemetryParameters& parameters) {
    Json json = Json::Object();
    for (const auto& [name, value] : parameters) {
        json.Set(name, std::visit([](const auto& held) { return ToJson(held); }, value));
    }
    return json;
}

}  // namespace

FileTelemetry::FileTelemetry(const std::filesystem::path& folder)
    : _analytics(folder / "analytics.jsonl"),
      _social(folder / "social.jsonl"),
      _attribution(folder / "attribution.jsonl"),
      _crashes(folder / "crashes.jsonl") {}

void FileTelemetry::LogEvent(const std::string& name, const TelemetryParameters& parameters) {
    _analytics.Append(Json::Object({{"event", name}, {"parameters", ParametersToJson(parameters)}}));
}

void FileTelemetry::Initialize(std::function<void()> onComplete, std::function<void(bool shown)>) {
    engine::Worker::Later(this, [this, onComplete = std::move(onComplete)] {
        // Set in the queued callback rather than at the call, so IsInitialized is already true
        // when onComplete runs, and not before.
        _socialInitialized = true;
        if (onComplete) onComplete();
    });
}

void FileTelemetry::ActivateApp() {
    _social.Append(Json::Object({{"kind", "activation"}}));
}

void FileTelemetry::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const TelemetryParameters& parameters) {
    Json record = Json::Object({{"kind", "event"}, {"event", name}, {"parameters", ParametersToJson(parameters)}});
    // Left out when absent, so that a sum of 0 can be told from no sum at all.
    if (valueToSum) record.Set("valueToSum", *valueToSum);
    _social.Append(std::move(record));
}

void FileTelemetry::LogPurchase(float revenue, const std::string& currency, const TelemetryParameters& parameters) {
    _social.Append(Json::Object({{"kind", "purchase"},
                                 {"revenue", revenue},
                                 {"currency", currency},
                                 {"parameters", ParametersToJson(parameters)}}));
}

void FileTelemetry::TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) {
    Json record = Json::Object({{"token", token}});
    // Amount and currency are written together or not at all.
    if (revenue) {
        record.Set("revenue", revenue->amount);
        record.Set("currency", revenue->currency);
    }
    _attribution.Append(std::move(record));
}

void FileTelemetry::SetCustomKey(const std::string& key, const std::string& value) {
    _customKeys.Set(key, value);
}

void FileTelemetry::ReportException(const std::string& message) {
    // The keys are those set up to this moment; one set later shows up only in later reports.
    _crashes.Append(Json::Object({{"exception", message}, {"keys", _customKeys}}));
}

}  // namespace platform
