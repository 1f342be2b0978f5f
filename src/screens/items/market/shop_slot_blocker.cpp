#include "screens/items/market/shop_slot_blocker.h"

#include "economy/trading/unlock_trigger_base.h"

namespace game {

ShopSlotBlocker::ShopSlotBlocker(const UnlockTriggerBase* trigger) : Element("blocker"), _trigger(trigger) {
    AddStyleSheet("Styles/ShopElements");
    SetName("blocker");
    SetDisplay(false);
    Add("blocker-icon");
    _description = Add("blocker-description");
    Element* description = _description;
    // An icon names a skill, and the condition is then only the number of its level.
    if (trigger && trigger->Sprite()) {
        description->Add("trigger-icon")->SetImage(trigger->Sprite());
        description->Add<engine::ui::Label>("Level", "blocker-label");
    }
    _text = description->Add<engine::ui::Label>("", "blocker-label");
}

void ShopSlotBlocker::CheckTrigger() {
    _shown = _trigger && !_trigger->IsUnlocked();
    SetDisplay(_shown);
    if (!_shown) return;
    _text->SetText(_trigger->ConditionFormatted());
    // A condition without words leaves the offer's name to be read under the cover, not hidden by an empty bar.
    _description->SetDisplay(_trigger->Sprite() || !_text->Text().empty());
}

}  // namespace game
