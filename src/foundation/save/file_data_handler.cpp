/*
 * Reads the old save from disk, falling back to its backup, and checks, reads and writes the cloud
 * copy. LoadLocal converts the data file and turns to AttemptRollback when that file is missing,
 * empty or unreadable; if both fail, it notes in _unconverted which file was left behind. The
 * cloud methods are coroutines that start a request with a completion and wait for its answer,
 * reporting failures through their results and the log.
 */
#include "foundation/save/file_data_handler.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "foundation/save/legacy/legacy_conversion.h"
#include "platform/cloud_files.h"
#include "platform/protocol/routes.h"

namespace game {

using engine::Log;
using platform::ErrorCode;
using platform::Result;

FileDataHandler::FileDataHandler(const std::string& dataFolder, platform::CloudFiles& cloud)
    : _legacyPath(dataFolder + "/save.quelt"), _cloud(cloud) {}

std::shared_ptr<PlayerDataModel> FileDataHandler::LoadLocal() {
    const std::string backupPath = _legacyPath + ".bak";
    // Whether the file may hold progress, which must then not pass for no save at all.
    bool holdsSomething = true;
    try {
        const auto text = engine::ReadFile(_legacyPath);
        // A conversion that throws leaves holdsSomething true, so the file counts as holding
        // progress even if the rollback fails too.
        if (text && !text->empty()) return ConvertLegacySave(*text);
        holdsSomething = false;
        // A write that was cut short may leave no file, or an empty one, beside the last good copy.
        if (!engine::FileExists(backupPath)) return nullptr;
        Log::Warning("The data file is empty or missing. Attempting to roll back.");
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Failed to load data file. Attempting to roll back.\n{}", error.what()));
    }
    auto model = AttemptRollback();
    if (!model) {
        // With an empty or missing data file, the backup is the one that may still hold progress,
        // so its path is noted instead.
        _unconverted = holdsSomething ? _legacyPath : backupPath;
        Log::Error("The old save could not be read, and is left as it was at " + _unconverted);
    }
    return model;
}

std::shared_ptr<PlayerDataModel> FileDataHandler::AttemptRollback() const {
    const std::string backupPath = _legacyPath + ".bak";
    const auto logFailure = [&](const char* reason) {
        Log::Error(fmt::format("Error occured when trying to roll back to backup file at: {}\n{}", backupPath, reason));
    };
    if (!engine::FileExists(backupPath)) {
        logFailure("Tried to roll back, but no backup file exists to roll back to.");
        return nullptr;
    }

    // The backup replaces the file only once it has proved to be a save.
    std::string text;
    std::shared_ptr<PlayerDataModel> model;
    try {
        text = engine::ReadFile(backupPath).value_or("");
        model = ConvertLegacySave(text);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error occured when trying to load file at path: {} and backup did not work.\n{}",
                               _legacyPath, error.what()));
        return nullptr;
    }
    try {
        // What it held is kept, even when it was empty or could not be read.
        if (engine::FileExists(_legacyPath)) engine::MoveAside(_legacyPath, "damaged");
        engine::WriteFileSafely(_legacyPath, text);
        Log::Warning("Had to roll back to backup file at: " + backupPath);
    } catch (const engine::FileError& error) {
        // The model is already converted, so a disk failure here is logged and the player's
        // progress is still returned.
        logFailure(error.what());
    }
    return model;
}

// The key is taken by value so that it lives in the coroutine while the request is under way; a
// reference could outlive the caller's string.
engine::Task<CloudCheck> FileDataHandler::CheckCloud(std::string key) {
    engine::Completion<Result<platform::CloudFileInfo>> answer;
    _cloud.Describe(key, answer);
    const auto file = co_await answer.Result();
    if (file) {
        std::int64_t most = static_cast<std::int64_t>(platform::routes::MaxBodyBytes);
        // The smaller limit wins, and a store that gives none, as 0, leaves the request limit
        // alone. With a limit of 1000 bytes, a file of 1000 still passes and one of 1001 is
        // TooLarge.
        if (file->mostBytes > 0) most = std::min(most, file->mostBytes);
        if (file->size > most) co_return CloudCheck{SaveCheckResult::TooLarge, file->size};
        co_return CloudCheck{file->size > 0 ? SaveCheckResult::Exists : SaveCheckResult::Empty, file->size};
    }
    Log::Info(file.Error().Report());
    co_return CloudCheck{file.Error().code == ErrorCode::NotFound ? SaveCheckResult::NotExists
                                                                  : SaveCheckResult::Error};
}

engine::Task<std::optional<std::string>> FileDataHandler::LoadCloud(std::string key) {
    engine::Completion<Result<std::string>> answer;
    _cloud.Read(key, answer);
    const auto text = co_await answer.Result();
    if (text && !text->empty()) co_return *text;
    // An empty file counts as no save. The order matters: Error() is asked for only when there is
    // no text.
    if (text || text.Error().code == ErrorCode::NotFound) {
        Log::Info("Save not found");
    } else {
        Log::Error(text.Error().Report());
    }
    co_return std::nullopt;
}

engine::Task<Result<>> FileDataHandler::SaveCloud(std::string json, std::string key) {
    // Without a sign-in nothing is written, yet the answer is success, so a caller cannot take it
    // as proof of a cloud copy.
    if (!_cloud.IsSignedIn()) co_return platform::Done{};
    engine::Completion<Result<>> answer;
    _cloud.Write(key, std::move(json), answer);
    auto written = co_await answer.Result();
    if (!written) Log::Error("The cloud save was not written: " + written.Error().Report());
    co_return written;
}

}  // namespace game
