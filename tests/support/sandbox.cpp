/*
 * Gives tests a folder that removes itself, a log they can read and an engine they can step.
 * Captures form a chain from the innermost outwards, and a shared lock guards their lines while
 * other threads log.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/frame_time.h"

namespace support {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "hearthward-XXXXXX") {
    if (!mkdtemp(_path.data())) throw engine::FileError("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The form with an error code does not throw for a file it cannot remove, which would end the
    // program in a destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    const auto file = std::filesystem::path(_path) / name;
    engine::CreateFolders(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

namespace {
CapturedLog* innermost = nullptr;
// The server's threads log while a test looks at what was captured.
std::mutex captured;
}  // namespace

CapturedLog::CapturedLog()
    : _outer(std::exchange(innermost, this)),
      _previous(engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { Take(level, line); })) {}

CapturedLog::~CapturedLog() {
    // Puts back the sink and the capture found at construction, so nested captures must end in the
    // reverse order of their making.
    engine::Log::SetSink(_previous);
    innermost = _outer;
}

void CapturedLog::Take(engine::LogLevel level, const std::string& line) {
    const std::scoped_lock lock(captured);
    // The log has one sink, the newest capture's, so the outer ones get the line by this walk.
    for (CapturedLog* capture = this; capture; capture = capture->_outer) {
        capture->lines.push_back(line);
        if (level == engine::LogLevel::Error) capture->errors.push_back(line);
    }
}

bool CapturedLog::Contains(std::string_view text) const {
    const std::scoped_lock lock(captured);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

Sandbox::Sandbox(std::string contentFolder)
    : runtime({.contentFolder = contentFolder.empty() ? engine::BesidePrograms("content") : std::move(contentFolder),
               .dataFolder = data.Path(),
               .simulatedStart = engine::DateTime::FromCivil(2026, 3, 1, 12),
               .debug = true}) {}

void Sandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(engine::Time::FixedDelta);
}

void Sandbox::Wait(float seconds) {
    // Rounds to whole frames: with a step of 0.02 s, 0.05 s would be 2.5 steps and cannot be met
    // exactly.
    Step(engine::RoundToInt(seconds / engine::Time::FixedDelta));
}

}  // namespace support
