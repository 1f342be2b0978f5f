#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The lists of scenes that are treated specially.
class ScenesWithoutSaveConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    bool IsInitScene(std::string_view sceneName) const;
    bool IsTownScene(std::string_view sceneName) const;
    const std::vector<std::string>& TownScenes() const { return _townScenes; }
    /// Nothing is saved there, and no offline estimate is made.
    bool IsWithoutSave(std::string_view sceneName) const;

private:
    std::vector<std::string> _initScenes, _townScenes, _scenes;
};

}  // namespace game
