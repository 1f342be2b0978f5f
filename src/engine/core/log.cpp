/*
 * Passes each line to one replaceable sink under a mutex. A caught exception becomes an error
 * line, a count and, on the main thread, a call to the listeners, made after the line is written
 * and the lock released.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/event.h"

namespace engine {
namespace {

void WriteToStderr(LogLevel level, const std::string& message) {
    if (level == LogLevel::Info) return;
    std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", message.c_str());
}

// Recursive, so that a sink that logs on its own thread enters again instead of deadlocking.
std::recursive_mutex sinkMutex;
Log::Sink currentSink = WriteToStderr;
std::atomic<int> exceptionCount = 0;
const std::thread::id mainThread = std::this_thread::get_id();
Event<const std::string&> exceptionLogged;
bool reportingException = false;

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    const std::lock_guard lock(sinkMutex);
    currentSink(level, message);
}

void Log::CurrentException() {
    std::string message = "Unknown exception";
    try {
        // Rethrown to learn its type. With no exception being handled, this ends the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    ++exceptionCount;
    Error("Exception: " + message);
    // The thread is tested first, so only the main thread touches the plain flag. An exception
    // logged by a listener is still counted and written, but not raised again, which could recurse
    // endlessly.
    if (std::this_thread::get_id() != mainThread || reportingException) return;
    reportingException = true;
    exceptionLogged.Raise(message);
    reportingException = false;
}

int Log::ExceptionCount() {
    return exceptionCount;
}

void Log::OnException(const Object* owner, std::function<void(const std::string&)> listener) {
    exceptionLogged.Subscribe(owner, std::move(listener));
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace engine
