#pragma once

#include "engine/ui/ui.h"

namespace game {

/// Drives the bar that shows how full the essence store is, and how fast it fills.
class EssenceProgressBar {
public:
    explicit EssenceProgressBar(engine::ui::Element& root);

    /// The rate is per hour.
    void Set(int current, int maximum, int rate);

private:
    engine::ui::Element* _fill;
    engine::ui::Label* _rateLabel;
    engine::ui::Label* _valueLabel;
};

}  // namespace game
