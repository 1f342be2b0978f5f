#pragma once

#include <string>

#include "engine/core/published.h"

namespace game {

/// Why the game cannot go on from its title screen, told to the player there in place of the start sequence.
struct StartProblem : engine::Published<StartProblem> {
    StartProblem(std::string title, std::string text) : title(std::move(title)), text(std::move(text)) {}

    std::string title, text;
};

}  // namespace game
