#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace game {

class MarketLotScriptableObject;

/// A tree of enhancement lots. Each lot names its own column and prerequisites.
class TalentTreeScriptableObject : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::string tabName;
    engine::Sprite* icon = nullptr;
    std::vector<MarketLotScriptableObject*> tree;
};

}  // namespace game
