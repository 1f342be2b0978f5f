#pragma once

#include "engine/ui/ui.h"

namespace game {

class UnlockTriggerBase;

/// Covers an offer or a recipe, and states its condition, for as long as that is not met.
class ShopSlotBlocker : public engine::ui::Element {
public:
    /// Without a trigger it never shows.
    explicit ShopSlotBlocker(const UnlockTriggerBase* trigger);

    void CheckTrigger();
    bool Shown() const { return _shown; }

private:
    const UnlockTriggerBase* _trigger;
    engine::ui::Element* _description;
    engine::ui::Label* _text;
    bool _shown = false;
};

}  // namespace game
