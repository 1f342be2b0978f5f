/*
 * Forwards to the crash reporter both the faults that the game reports itself and, once switched
 * on, the exceptions that the log announces.
 */
#include "foundation/analytics/crash_reporting.h"

#include "engine/core/log.h"
#include "platform/telemetry.h"

namespace game {

void CrashReporting::ReportNonFatal(const std::string& message) {
    engine::Log::Error(message);
    if (Instance) Instance->_reporter.ReportException(message);
}

void CrashReporting::SetCustomKey(const std::string& key, const std::string& value) {
    if (Instance) Instance->_reporter.SetCustomKey(key, value);
}

void CrashReporting::ReportUncaughtExceptions() {
    // Only the first call subscribes, or one exception would be reported twice.
    if (std::exchange(_reportsUncaught, true)) return;
    engine::Log::OnException(this, [this](const std::string& message) { _reporter.ReportException(message); });
}

}  // namespace game
