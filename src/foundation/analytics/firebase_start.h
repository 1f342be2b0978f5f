#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace platform {
class AnalyticsSink;
}

namespace game {

/// The names go to analytics.
NAMED_ENUM(StartErrorType, FirebaseDependency, ServerTimeout, ServerAuthError);

/// Checks that analytics and crash reporting can run, for the start sequence.
class FirebaseStart {
public:
    using ErrorType = StartErrorType;

    static inline engine::Event<> OnFirebaseDependenciesChecked;
    /// The kind of error, and what is known about it.
    static inline engine::Event<ErrorType, const std::string&> OnStartSequenceError;

    static void CheckFirebaseDependencies(const platform::AnalyticsSink& analytics);
};

}  // namespace game
