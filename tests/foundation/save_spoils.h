#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/core/json.h"

// The ways of spoiling a save that no writer produces, the key paths that they are applied to, and the comparison of a
// save written afterwards with the one that the game wrote.
namespace game {

enum class Copy { Local, Cloud };
enum class Spoil { Remove, Null, Empty, WrongType, Above, Below, FarBelow, Repeated };
inline constexpr Spoil AllSpoils[] = {Spoil::Remove, Spoil::Null,  Spoil::Empty,    Spoil::WrongType,
                                      Spoil::Above,  Spoil::Below, Spoil::FarBelow, Spoil::Repeated};

inline const char* SpoilName(Spoil spoil) {
    constexpr const char* Names[] = {"removed",   "null",  "empty",     "of the wrong type",
                                     "far above", "below", "far below", "repeated"};
    return Names[static_cast<int>(spoil)];
}

enum class Place {
    Field,    // A field of a record.
    Entry,    // An entry of a map, whose keys are the player's own things.
    Element,  // A record in a list.
};

struct Target {
    std::string path;
    std::vector<std::string> steps;
    Place place;
};

/// Every key path of the save. Of a long list only the first and the last record stand for the rest.
std::vector<Target> TargetsOf(const engine::Json& save);

/// What is spoiled and how; false when that way does not apply to the value.
bool Apply(engine::Json& save, const Target& target, Spoil spoil);

/// Whether the spoiled value is one that a writer also emits, for a player who has less: an empty slot, an absent
/// choice, a list of what the player has none of.
bool IsWhatAWriterEmits(const engine::Json& sound, const Target& target, Spoil spoil);

/// The paths at which the two saves differ, but for what the game updates by itself (time stamps, health and mana; and
/// when it has played, what a minute of play adds); empty when there are none.
std::string Differences(const engine::Json& expected, const engine::Json& actual, bool played = false);

}  // namespace game
