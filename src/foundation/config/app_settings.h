#pragma once

#include "engine/assets/asset.h"
#include "engine/core/published.h"

namespace game {

/// The installation's settings: "settings.json" of the content, overridden by the one in the data folder.
class AppSettings : public engine::Asset, public engine::Published<AppSettings> {
public:
    void Describe(engine::Fields& fields) override;

    /// Empty for a link that is not set.
    std::string Link(const std::string& name) const { return _links.GetOr(name); }

    std::string timeServer;
    int timeServerPort = 123;
    /// The game's id at the backend.
    std::string titleId;
    std::string roomApplicationId;
    /// Of the sign-in service.
    std::string environment;
    /// The newest published version of the game; a newer one than this build prompts for an update.
    std::string latestVersion;
    /// What the attribution service calls a purchase.
    std::string attributionToken;

private:
    engine::OrderedMap<std::string, std::string> _links;
};

}  // namespace game
