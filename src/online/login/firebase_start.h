#pragma once

#include <exception>
#include <string>

#include "engine/core/event.h"

namespace game {

/// Where the start sequence hears whether the analytics and crash-reporting service can be used. The first scene has
/// checked that already, so nothing here checks it again; the events stay for a check that finds it cannot go on.
class FirebaseStart {
public:
    enum class ErrorType { FirebaseDependency, ServerTimeout, ServerAuthError };

    static inline engine::Event<> OnFirebaseDependenciesChecked;
    /// The kind of failure, the exception behind it or none, and the name of the dependency status.
    static inline engine::Event<ErrorType, std::exception_ptr, std::string> OnStartSequenceError;

    static const char* Name(ErrorType type);
};

inline const char* FirebaseStart::Name(ErrorType type) {
    switch (type) {
        case ErrorType::FirebaseDependency: return "FirebaseDependency";
        case ErrorType::ServerTimeout: return "ServerTimeout";
        case ErrorType::ServerAuthError: return "ServerAuthError";
    }
    return "Unknown";
}

}  // namespace game
