#pragma once

#include <string>

#include "engine/core/json.h"
#include "soak/dice.h"

namespace soak {

/// The bytes with a few of them changed, dropped, repeated or cut off.
std::string Damaged(std::string bytes, Dice& dice);

/// Changes one value, key or list somewhere inside, mostly keeping its kind, and answers what it did. A record or list
/// may also become null or empty, lose a key or hold a null, and a number may fall far outside what play makes.
std::string Mutate(engine::Json& json, Dice& dice);

}  // namespace soak
