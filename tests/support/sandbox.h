#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace support {

/// A fresh folder that is removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Writes a file inside it, making its folders.
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

/// Keeps the log's lines from the screen, for a test to look at. A capture made inside another hands its lines on to
/// the outer one as well, so that a helper's own capture hides nothing from the test that calls it.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines, errors;

private:
    void Take(engine::LogLevel level, const std::string& line);

    CapturedLog* _outer;
    engine::Log::Sink _previous;
};

/// The bare engine, without a window or any game service, on the game's content or another folder's.
class Sandbox {
public:
    explicit Sandbox(std::string contentFolder = {});

    /// Frames of a fixed step each.
    void Step(int frames = 1);
    void Wait(float seconds);

    TemporaryFolder data;
    engine::Runtime runtime;
};

}  // namespace support
