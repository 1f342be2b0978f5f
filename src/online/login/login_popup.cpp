/*
 * Lets the player register by e-mail in a window of its own. The form hands its input to
 * PlayfabService, whose answer returns through OnMailSignUp. CustomAwake builds the form, so it
 * must run before Show.
 */
#include "online/login/login_popup.h"

#include "engine/ui/ui.h"
#include "online/login/account_info_popup.h"
#include "online/login/playfab_service.h"

namespace game {

void LoginPopup::CustomAwake() {
    Awake();
    _signUp.emplace(*Root->Require("sign-up-container"), static_cast<IRegisterVisualHandler&>(*this));
    PlayfabService::Instance->OnMailSignUp.Subscribe(this, &LoginPopup::OnMailSignUp);
}

void LoginPopup::Show() {
    ShowUiWindow();
    _signUp->Show(true);
}

void LoginPopup::HideUiWindow() {
    UIControllerBase::HideUiWindow();
    // The window can be hidden before CustomAwake has built the form.
    if (_signUp) _signUp->Hide();
}

void LoginPopup::HandleRegistrationRequest(const std::string& email, const std::string& password) {
    PlayfabService& account = *PlayfabService::Instance;
    // An account already in use gets the credentials added instead of being replaced.
    if (account.HasPlayFabAuth()) {
        account.AddUsernamePassword(email, password);
    } else {
        account.SignUpMail(email, password, true);
    }
}

void LoginPopup::OnMailSignUp(const platform::ServiceError* error) {
    if (error) return _signUp->AddPlayFabError(*error);
    HideUiWindow();
    AccountInfoPopup::Instance->ShowUiWindow();
}

}  // namespace game
