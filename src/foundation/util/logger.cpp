/*
 * Writes log lines inside a colour tag made from an engine colour.
 */
#include "foundation/util/logger.h"

#include "engine/core/log.h"

namespace game {

std::string ColorTag::ColorToHex(engine::Color color) {
    // Clamping keeps each part to two digits: 2.0 gives FF, not 1FE.
    const auto byte = [](float part) { return engine::ToInt(engine::Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void Logger::Log(const std::string& message, engine::Color color) {
    engine::Log::Info(fmt::format("<color={}>{}</color>", ColorTag::ColorToHex(color), message));
}

}  // namespace game
