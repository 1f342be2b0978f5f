#include "screens/items/market/shop_slot_blocker.h"

#include "economy/trading/unlock_trigger_base.h"

namespace game {

ShopSlotBlocker::ShopSlotBlocker(const UnlockTriggerBase* trigger) : Element("blocker"), _trigger(trigger) {
    AddStyleSheet("Styles/ShopElements");
    SetName("blocker");
    SetDisplay(false);
    Element* icons = Add("blocker-icons");
    icons->Add("blocker-icon");
    if (trigger && trigger->Sprite()) icons->Add("trigger-icon")->SetImage(trigger->Sprite());
    _text = Add<engine::ui::Label>("", "blocker-label");
}

void ShopSlotBlocker::CheckTrigger() {
    _shown = _trigger && !_trigger->IsUnlocked();
    SetDisplay(_shown);
    if (_shown) _text->SetText(_trigger->ConditionFormatted());
}

}  // namespace game
