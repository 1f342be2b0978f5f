#pragma once

#include <memory>
#include <string_view>

namespace game {

struct PlayerDataModel;

/// Repairs the JSON of a legacy `GameData` record and builds today's model from it, with its one hero as the main hero.
/// Throws `engine::JsonError` for a text that is no such record.
std::shared_ptr<PlayerDataModel> ConvertLegacySave(std::string_view text);

}  // namespace game
