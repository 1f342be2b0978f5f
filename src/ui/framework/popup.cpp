/*
 * Opens and closes a pop-up and keeps the game's state in step with it. Each pop-up owns one
 * `PopupState`, which is added when it opens and withdrawn when it hides. The elements are looked
 * up by `CustomAwake`, which `Show` and `Hide` run themselves if they are called before it.
 */
#include "ui/framework/popup.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "foundation/state/game_state_context_service.h"
#include "progression/tutorial/states.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

Popup::Popup() : _state(std::make_shared<PopupState>()) {}

Popup::~Popup() = default;

void Popup::Describe(engine::Fields& fields) {
    fields("opens", _opens);
}

void Popup::CustomAwake() {
    _root = RequireComponent<engine::ui::UIDocument>().Root();
    _popup = _root->Require("Popup");
    // The button and the dynamic text are optional in a layout, so both may be null and are
    // checked before use; the elements fetched with `Require` are not.
    _actionBtn = _root->Q("Button");
    _dynamicContent = _root->Q<engine::ui::Label>("DynamicContent");
    _root->Require("ButtonClose")->OnPointerUp(this, &Popup::Hide);
    if (_actionBtn) _actionBtn->OnPointerUp(this, &Popup::OnButtonAction);
}

void Popup::Start() {
    if (!_isOpen) Hide();  // Another component's first frame may already have shown it.
}

void Popup::Show(const std::string& dynamicText, bool enableButton) {
    if (!_popup) CustomAwake();
    UIControllerBase::CloseAllWindows();
    // `exchange` returns the old flag, so the state is added only on the change from closed to
    // open. Showing an open pop-up again just refreshes its text and button.
    if (!std::exchange(_isOpen, true)) GameStateContextService::Instance->AddState(_state);
    _root->SetDisplay(true);
    _popup->SetOpacity(1);
    if (_dynamicContent) _dynamicContent->SetText(dynamicText);
    if (_actionBtn) _actionBtn->SetEnabled(enableButton);
}

void Popup::Hide() {
    if (!_popup) CustomAwake();
    _isOpen = false;
    GameStateContextService::Instance->WithdrawState(*_state);  // Another pop-up may have opened since.
    _root->SetDisplay(false);
    _popup->SetOpacity(0);
}

void Popup::OnButtonAction() {
    action.Raise();
    // With nothing to open, the pop-up stays up after the action, and closing it is left to the
    // listener or the close button.
    if (!_opens) return;
    // Hides first, so this pop-up's state is withdrawn before the next window is shown.
    Hide();
    _opens->ShowUiWindow();
}

}  // namespace game
