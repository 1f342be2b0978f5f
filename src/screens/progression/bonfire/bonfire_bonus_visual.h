#pragma once

#include "engine/ui/ui.h"

namespace game {

class BonfireBonus;

/// The row of one heat bonus.
class BonfireBonusVisual : public engine::ui::Element {
public:
    explicit BonfireBonusVisual(const BonfireBonus& bonus);

    void Update(float heat) { EnableClass("active", heat >= _heatRequired); }

private:
    float _heatRequired;
};

}  // namespace game
