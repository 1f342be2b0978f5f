#pragma once

#include <optional>

#include "foundation/save/save_version.h"

namespace game {
struct PlayerDataModel;
}

/// Brings a save written by an older version up to the current layout. Every step may run twice on the same save.
namespace game::VersionMigration {

/// What a save that names no version counts as.
inline constexpr engine::Version Unversioned = SaveVersion::Unversioned;

/// None when the save's text is no version number, which makes it unreadable.
std::optional<engine::Version> VersionOf(const PlayerDataModel& model);
/// Runs the steps that came after that version. Leaves `Meta.version` to the next save.
void Migrate(PlayerDataModel& model, engine::Version from);

}  // namespace game::VersionMigration
