/*
 * Runs a text entry from the button to the service's answer. `Confirm` locks the button and passes
 * the text to the subclass's `Submit`; the service's success or failure event then unlocks it
 * through `OnSuccess` or `OnFailure`. Each subclass supplies the service call and subscribes to
 * its two events.
 */
#include "ui/windows/text_entry_popup.h"

#include "engine/ui/text_field.h"
#include "foundation/util/clientside_verification.h"
#include "online/store/redeemable_coupons_service.h"
#include "progression/heroes/alternative_characters_service.h"

namespace game {

// `RegisterCallbacks` uses the field and the button, so these must be found before it runs.
void TextEntryPopup::CustomAwake() {
    Awake();
    _codeTextField = Root->Require<engine::ui::TextField>();
    _confirmButton = Root->Require("button-redeem");
    _errorMessage = Root->Require<engine::ui::Label>("errormsg");
}

void TextEntryPopup::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _confirmButton->OnClick(this, &TextEntryPopup::Confirm);
    _codeTextField->Changed.Subscribe(
        this, [this](const std::string& value) { _codeTextField->EnableClass("field-filled", !value.empty()); });
}

void TextEntryPopup::HideUiWindow() {
    UIControllerBase::HideUiWindow();
    _codeTextField->SetValue("");
    _errorMessage->SetDisplay(false);
}

void TextEntryPopup::Confirm() {
    const std::string entry = _codeTextField->Value();
    // Trimming serves this blank check alone; `Submit` gets the text as typed, outer spaces
    // included.
    if (ClientsideVerification::Trim(entry).empty()) return;
    // Locked before `Submit`, so a second click cannot send the entry twice, and an answer that
    // came at once would still leave the button unlocked.
    _confirmButton->SetEnabled(false);
    _errorMessage->SetDisplay(false);
    Submit(entry);
}

void TextEntryPopup::OnSuccess() {
    _confirmButton->SetEnabled(true);
    HideUiWindow();
}

void TextEntryPopup::OnFailure(const std::string& reason) {
    _confirmButton->SetEnabled(true);
    _errorMessage->SetText(reason);
    _errorMessage->SetDisplay(true);
}

void RedeemPopup::RegisterCallbacks() {
    TextEntryPopup::RegisterCallbacks();
    RedeemableCouponsService::Instance->OnRedeemSuccess.Subscribe(this, &RedeemPopup::OnSuccess);
    RedeemableCouponsService::Instance->OnRedeemFailure.Subscribe(this, &RedeemPopup::OnFailure);
}

// Empties the field without waiting for the answer, so a refused code must be typed again, whereas
// a refused name stays for correction.
void RedeemPopup::Submit(const std::string& code) {
    RedeemableCouponsService::Instance->Check(code);
    _codeTextField->SetValue("");
}

void RenameCharacterPopup::RegisterCallbacks() {
    TextEntryPopup::RegisterCallbacks();
    AlternativeCharactersService::Instance->OnRenameSuccess.Subscribe(this, &RenameCharacterPopup::OnSuccess);
    AlternativeCharactersService::Instance->OnRenameFailure.Subscribe(this, &RenameCharacterPopup::OnFailure);
}

void RenameCharacterPopup::Submit(const std::string& name) {
    AlternativeCharactersService::Instance->RenameTo(name);
}

}  // namespace game
