#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The three-level log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, const std::string& message);

    /// Logs the exception being handled as an error, and counts it. Call it from a `catch` block.
    static void CurrentException();
    /// How many exceptions have been logged since the program started.
    static int ExceptionCount();
    /// Tells the listener of every exception logged on the main thread, for crash reports.
    static void OnException(const Object* owner, std::function<void(const std::string&)> listener);

    /// Replaces where lines go (at first: warnings and errors to stderr) and answers the previous sink.
    static Sink SetSink(Sink sink);
};

/// Runs a callback so that an exception in it is logged and ends only that call.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
