#pragma once

#include <string>

#include "foundation/analytics/analytics_system.h"

namespace game {

/// Reports one step or tap on the way into the game. No hero exists yet, so there are no default parameters.
inline void LogLoginEvent(std::string name) {
    AnalyticsSystem::Log(AnalyticsEvent(std::move(name), 1.f), false);
}

/// The same for the games sign-in, whose events count nothing.
inline void LogSignInEvent(std::string name) {
    AnalyticsSystem::Log(AnalyticsEvent(std::move(name)), false);
}

}  // namespace game
