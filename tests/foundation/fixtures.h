#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"
#include "support/sandbox.h"

namespace game {

inline PlayerDataStorageService& Storage() {
    return *PlayerDataStorageService::Instance;
}

/// What "data.sav" holds now, or null. Needs a running game, for the items.
inline std::shared_ptr<PlayerDataModel> SavedIn(const std::string& folder) {
    return DataFileHandlerService(folder).Load("data.sav");
}

inline playtest::Options InFolder(const support::TemporaryFolder& folder) {
    playtest::Options options;
    options.dataFolder = folder.Path();
    return options;
}

}  // namespace game
