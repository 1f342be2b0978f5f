#pragma once

#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace platform {
class CrashReporter;
}

namespace game {

/// The game's way to the crash reporter.
class CrashReporting : public engine::Service, public engine::Published<CrashReporting> {
public:
    explicit CrashReporting(platform::CrashReporter& reporter) : _reporter(reporter) {}

    /// Logs a fault after which play goes on as an error, and reports it.
    static void ReportNonFatal(const std::string& message);
    /// Attached to every later report.
    static void SetCustomKey(const std::string& key, const std::string& value);
    /// From now on, every exception that ends a callback is reported.
    void ReportUncaughtExceptions();

private:
    platform::CrashReporter& _reporter;
    bool _reportsUncaught = false;
};

}  // namespace game
