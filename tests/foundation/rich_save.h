#pragma once

#include <string>

#include "engine/core/json.h"

namespace game {

/// A save that the game has written of a rich account, in both of its copies: three heroes (the third never played,
/// the second selected), two pets with levels and tiers, a claimed achievement tier with progress, both towers, cards,
/// the bonfire, a stash, vendor purchases, a worn cosmetic, an active effect, a talent reset, a pet's rerolled stat and
/// what a hero not played gains while away. It is played afresh for each program run, so that it grows with the format.
struct RichSave {
    /// As the folder holds them after a restart that played the save once more.
    std::string folder, local, cloud;
    /// The model of the device's copy.
    engine::Json model;
};

/// Plays it once for the whole program; no other game may be running at the first call.
const RichSave& TheRichSave();

}  // namespace game
