#pragma once

#include <string>

#include "engine/core/maths.h"

namespace game::ColorTag {

/// "#RRGGBB".
std::string ColorToHex(engine::Color color);

}  // namespace game::ColorTag

namespace game::Logger {

/// Writes an information line inside a colour tag.
void Log(const std::string& message, engine::Color color = {1, 1, 1, 1});

}  // namespace game::Logger
