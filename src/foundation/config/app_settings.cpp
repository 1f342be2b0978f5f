/*
 * Reads the settings by key. Links are merged into those already held, so a second reading adds to
 * the first.
 */
#include "foundation/config/app_settings.h"

namespace game {

void AppSettings::Describe(engine::Fields& fields) {
    fields("timeServer", timeServer);
    fields("timeServerPort", timeServerPort);
    fields("titleId", titleId);
    fields("roomApplicationId", roomApplicationId);
    fields("environment", environment);
    fields("latestVersion", latestVersion);
    fields("attributionToken", attributionToken);

    // An override replaces only the links that it names.
    engine::OrderedMap<std::string, std::string> links;
    fields("links", links);
    // With "a" and "b" held and only "b" read, "a" stays.
    for (const auto& [name, url] : links) _links[name] = url;
}

}  // namespace game
