#pragma once

#include <cstdlib>

#include "playtest/driver.h"

namespace story {

/// `$STORY_SEED` plays with other dice.
inline playtest::Options Dice() {
    const char* seed = std::getenv("STORY_SEED");
    return {.seed = seed ? std::stoull(seed) : 1};
}

}  // namespace story
