#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace game {

struct PlayerDataModel;

/// Writes a save to a file of the data folder, scrambled, and reads it back.
class DataFileHandlerService : public engine::Service {
public:
    explicit DataFileHandlerService(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// Each byte complemented and written as two hexadecimal digits.
    static std::string Crypt(std::string_view text);
    /// Throws for a text that `Crypt` cannot have made.
    static std::string UnCrypt(std::string_view scrambled);

    std::string GetTotalPath(const std::string& fileName) const { return _dataFolder + "/" + fileName; }
    bool IsExist(const std::string& fileName) const;
    /// Throws when it fails, which leaves the earlier file as it was.
    void SaveModel(const PlayerDataModel& model, const std::string& fileName) const;
    /// Null when there is no such file. Throws when there is one that holds no save. `mended` tells what the read made
    /// whole of what an older build left (see `PlayerDataModel::FromJsonMended`).
    std::shared_ptr<PlayerDataModel> Load(const std::string& fileName,
                                          std::vector<std::string>* mended = nullptr) const;

private:
    std::string _dataFolder;
};

}  // namespace game
