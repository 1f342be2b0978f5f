/*
 * Answers the start sequence with one of two events: dependencies checked, or an error.
 */
#include "foundation/analytics/firebase_start.h"

#include "engine/core/log.h"
#include "foundation/analytics/crash_reporting.h"
#include "platform/telemetry.h"

namespace game {

void FirebaseStart::CheckFirebaseDependencies(const platform::AnalyticsSink& analytics) {
    if (!analytics.IsAvailable()) {
        engine::Log::Error("Could not resolve all Firebase dependencies: Unavailable");
        return OnStartSequenceError.Raise(ErrorType::FirebaseDependency, "Unavailable");
    }
    // CrashReporting must be published by now. Reporting is switched on before the event, so its
    // handlers already run under it.
    CrashReporting::Instance->ReportUncaughtExceptions();
    OnFirebaseDependenciesChecked.Raise();
}

}  // namespace game
