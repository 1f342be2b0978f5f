#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "platform/result.h"

namespace platform {
class CloudFiles;
}

namespace game {

struct PlayerDataModel;

enum class SaveCheckResult { Exists, NotExists, Empty, Error, TooLarge };

/// What the online file store says of a file: whether it is there, and how many bytes it takes.
struct CloudCheck {
    SaveCheckResult result = SaveCheckResult::Error;
    std::int64_t size = 0;
};

/// The two other places that can hold a save: the legacy file, which is never saved to, and the online file store.
class FileDataHandler : public engine::Service, public engine::Published<FileDataHandler> {
public:
    FileDataHandler(const std::string& dataFolder, platform::CloudFiles& cloud);

    /// The legacy file, or else its backup, converted. Null when neither gives a save.
    std::shared_ptr<PlayerDataModel> LoadLocal();
    /// The legacy file that held progress which neither it nor its backup gave, left as it was; empty when there was
    /// none.
    const std::string& Unconverted() const { return _unconverted; }

    /// `TooLarge` for a file larger than a write may carry back, as the store says, or larger than any answer could
    /// bring: it is not read.
    engine::Task<CloudCheck> CheckCloud(std::string key);
    /// None when the file is missing or empty, or could not be fetched.
    engine::Task<std::optional<std::string>> LoadCloud(std::string key);
    /// The store's error, also logged, when it fails. Writes nothing, successfully, when nobody is signed in.
    engine::Task<platform::Result<>> SaveCloud(std::string json, std::string key);

private:
    std::shared_ptr<PlayerDataModel> AttemptRollback() const;

    std::string _legacyPath, _unconverted;
    platform::CloudFiles& _cloud;
};

}  // namespace game
