#pragma once

#include <optional>
#include <string_view>

#include "engine/core/version.h"

/// The save format's version: which release wrote a save, and whether this app is older than that.
namespace game::SaveVersion {

/// The first release. Its saves and those of every later one hold each field of their records, but for the fields that
/// declare a later version of their own; saves from before it are read leniently.
inline constexpr engine::Version FirstRelease{{1, 0, -1, -1}};
/// What a save that names no version counts as.
inline constexpr engine::Version Unversioned{{0, 140, 0, -1}};

/// The version of a save whose `Meta.version` is this text: `Unversioned` for an empty one, none for a text that is no
/// version number, which makes the save unreadable.
std::optional<engine::Version> Of(std::string_view text);
/// This app's version; none while no runtime is running.
std::optional<engine::Version> OfApp();
/// Whether a save of this version text was written by a newer app than this one. A text that is empty or no version
/// number is not newer, nor is any while no runtime is running.
bool IsNewer(std::string_view text);

}  // namespace game::SaveVersion
