#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "hero/enhancements/enhancement_type.h"

namespace game {

class EnhancementConfig;
class EnhancementDatabase;
class PlayerDataStorageService;

/// Keeps enhancement levels in the save: on the current hero or on the account, by type.
class EnhancementRepository {
public:
    using Levels = engine::OrderedMap<std::string, int>;
    struct Held {
        EnhancementConfig* config;
        int level;
    };

    EnhancementRepository(EnhancementDatabase& database, PlayerDataStorageService& playerData)
        : _database(database), _playerData(playerData) {}

    int GetLevel(const EnhancementConfig& config) const;
    void SetLevel(const EnhancementConfig& config, int level);
    void Remove(const EnhancementConfig& config);
    /// A snapshot, of one type or of all: the account's first, then the current hero's.
    std::vector<Held> GetAll(std::optional<EnhancementType> type = {}) const;
    /// Names that no enhancement carries any more are skipped.
    std::vector<Held> Resolve(const Levels& levels) const;

private:
    Levels& GetDictionary(const EnhancementConfig& config) const;

    EnhancementDatabase& _database;
    PlayerDataStorageService& _playerData;
};

}  // namespace game
