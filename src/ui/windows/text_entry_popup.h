#pragma once

#include "foundation/scenes/preseter.h"
#include "ports/rename_popup.h"
#include "ui/framework/ui_controller_base.h"

namespace engine::ui {
class Label;
class TextField;
}  // namespace engine::ui

namespace game {

/// A window in which the player types something for a service to accept, or to refuse with a reason.
class TextEntryPopup : public UIControllerBase, public IPreseter {
public:
    void CustomAwake() override;
    void HideUiWindow() override;

protected:
    void RegisterCallbacks() override;
    /// Hands the entry to the service, whose answer must come to `OnSuccess` or `OnFailure`.
    virtual void Submit(const std::string& entry) = 0;
    void OnSuccess();
    void OnFailure(const std::string& reason);

    engine::ui::TextField* _codeTextField = nullptr;

private:
    void Confirm();

    engine::ui::Label* _errorMessage = nullptr;
    engine::ui::Element* _confirmButton = nullptr;
};

/// Trades a coupon code for its rewards.
class RedeemPopup : public TextEntryPopup {
private:
    void RegisterCallbacks() override;
    void Submit(const std::string& code) override;
};

/// Renames the current hero, for a rename item.
class RenameCharacterPopup : public TextEntryPopup, public IRenamePopup {
public:
    void ShowUiWindow() override { TextEntryPopup::ShowUiWindow(); }

private:
    void RegisterCallbacks() override;
    void Submit(const std::string& name) override;
};

}  // namespace game
