/*
 * Shows the gains of the time away and holds a blocking state until they are collected. `Show`
 * closes the other windows, adds the state and makes a new `AfkGainVisual` for each gain it lists;
 * the button's handler withdraws the state, hides the pop-up and then has `OfflineProgressService`
 * claim the gains. `_isActive` tells whether the state is held.
 */
#include "ui/windows/offline_progress_popup.h"

#include "economy/items/item.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_document.h"
#include "foundation/audio/audio_service.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/util/string_extensions.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/tutorial/states.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

AfkGainVisual::AfkGainVisual() : Element("afkItemContainer") {
    Add("afkInnerGlow");
    Add("afkOuterGlow");
    _icon = Add<engine::ui::Image>(nullptr, "afkGainIcon");
    _count = Add<engine::ui::Label>("", "afkGainCount");
    _caption = Add<engine::ui::Label>("", "afkGainCaption");
}

void AfkGainVisual::Hold(const engine::Sprite* sprite, float amount, const std::string& caption) {
    _icon->SetImage(sprite);
    _count->SetText(StringExtensions::ToReadableFormat(amount));
    // A bare number beside another says nothing of what it counts.
    _caption->SetText(caption);
    _caption->SetDisplay(!caption.empty());
}

// The same state object is added and withdrawn, so `Hide` takes out its own even with another
// above it.
OfflineProgressPopup::OfflineProgressPopup() : _state(std::make_shared<BlockingPopupState>()) {}

void OfflineProgressPopup::Describe(engine::Fields& fields) {
    fields.Required("experienceIcon", _experienceIcon);
    fields.Required("mobKillIcon", _mobKillIcon);
    fields.Required("goldIcon", _goldIcon);
}

void OfflineProgressPopup::Awake() {
    _root = RequireComponent<engine::ui::UIDocument>().Root();
    _gainsContainer = _root->Require("ImageContainer");
    _offlineTime = _root->Require<engine::ui::Label>("OfflineTime");
    _root->Require("Button")->OnClick(this, &OfflineProgressPopup::OnCollectBtn);
    _root->SetDisplay(false);
}

void OfflineProgressPopup::Show(const std::string& duration, const OfflineGain& gain) {
    UIControllerBase::CloseAllWindows();  // First, while their states are still on top of the stack.
    // Showing the pop-up again while it is open renews the contents without adding the state
    // twice.
    if (!std::exchange(_isActive, true)) GameStateContextService::Instance->AddState(_state);
    _offlineTime->SetText(duration);
    _gainsContainer->Clear();
    // Generic in the amount, so that gold, experience, kills and item counts can share it, each
    // turned into a float.
    const auto add = [this](const engine::Sprite* icon, auto amount, const std::string& caption) {
        _gainsContainer->Add<AfkGainVisual>()->Hold(icon, static_cast<float>(amount), caption);
    };
    // Gold gets an entry from above 1: an amount of 1 is left out, and 2 is shown. Experience and
    // kills are listed even at zero.
    if (gain.gold > 1) add(_goldIcon, gain.gold, "Gold");
    add(_experienceIcon, gain.xp, "Experience");
    add(_mobKillIcon, gain.kills, "Kills");
    // The drops are optional; null adds no entries.
    if (gain.drops) {
        for (const auto& [item, count] : *gain.drops) add(item->sprite, count, item->GetName());
    }
    _root->SetDisplay(true);
}

void OfflineProgressPopup::Hide() {
    GameStateContextService::Instance->WithdrawState(*_state);  // Another pop-up may have opened since.
    _isActive = false;
    _root->SetDisplay(false);
}

void OfflineProgressPopup::OnCollectBtn() {
    Hide();
    OfflineProgressService::Instance->Claim(false);
    AudioService::Instance->Play(Clip::AfkGains);
}

}  // namespace game
