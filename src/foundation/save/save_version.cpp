/*
 * Turns version texts into comparable versions, with the running app's own version as the
 * yardstick; an empty optional stands for a text or a runtime that yields none.
 */
#include "foundation/save/save_version.h"

#include "engine/scene/runtime.h"

namespace game::SaveVersion {

std::optional<engine::Version> Of(std::string_view text) {
    return text.empty() ? Unversioned : engine::Version::Parse(text);
}

std::optional<engine::Version> OfApp() {
    return engine::Runtime::Instance ? engine::Version::Parse(engine::Runtime::Instance->AppVersion()) : std::nullopt;
}

bool IsNewer(std::string_view text) {
    const auto app = OfApp();
    const auto save = engine::Version::Parse(text);
    return app && save && *save > *app;
}

}  // namespace game::SaveVersion
