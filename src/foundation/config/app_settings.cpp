#include "foundation/config/app_settings.h"

namespace game {

void AppSettings::Describe(engine::Fields& f) {
    f("timeServer", timeServer);
    f("timeServerPort", timeServerPort);
    f("titleId", titleId);
    f("roomApplicationId", roomApplicationId);
    f("environment", environment);
    f("latestVersion", latestVersion);
    f("attributionToken", attributionToken);

    // An override replaces only the links that it names.
    engine::OrderedMap<std::string, std::string> links;
    f("links", links);
    for (const auto& [name, url] : links) _links[name] = url;
}

}  // namespace game
