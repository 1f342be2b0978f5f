/*
 * Runs the email and password form that login and sign-up share. Pressing the main button locks
 * it, clears old errors and checks both fields, and only if both pass does the derived form's
 * `Submit` hand them to its owner. The button stays locked until an error is shown or the form is
 * reset, so the owner has to report a failed attempt through `AddPlayFabError`.
 */
#include "online/login/credentials_form.h"

#include "engine/ui/ui.h"
#include "foundation/util/clientside_verification.h"
#include "online/login/login_events.h"
#include "platform/protocol/service_error.h"

namespace game {

using namespace engine::ui;
using platform::ErrorCode;

// `FindInput` uses `_self`, so the class must declare `_self` before the two inputs: members are
// initialised in order of declaration.
CredentialsForm::CredentialsForm(Element& container, const char* mainButton, const char* submitEvent)
    : _self(container),
      _mainButton(container.Require(mainButton)),
      _submitEvent(submitEvent),
      _email(FindInput("input-field-email")),
      _password(FindInput("input-field-password")) {
    _mainButton->OnClick(this, &CredentialsForm::OnMainButton);
    _email.field->Submitted.Subscribe(this, [this] { _password.field->Focus(); });
    _password.field->Submitted.Subscribe(this, [this] {
        // Submitting from the keyboard bypasses the button, so its lock is checked here; otherwise
        // a second attempt could start while one is pending.
        if (_mainButton->IsEnabled()) OnMainButton();
    });
}

void CredentialsForm::AddPlayFabError(const platform::ServiceError& error) {
    const auto showDetail = [&](const char* field, const Input& input) {
        const std::string* message = error.DetailFor(field);
        if (message) AddError(input, fmt::format("{}: {}", static_cast<int>(error.code), *message));
        return message != nullptr;
    };
    const bool aboutEmail = showDetail("Email", _email);
    // The password's call stands first and the email's result is already stored, so both fields
    // get their message. Written as one `||` of two calls, a message for the first would skip the
    // second.
    if (showDetail("Password", _password) || aboutEmail) return;

    // Both codes give the same text, which does not tell whether the account exists. An error
    // whose details name neither field falls through to the full report.
    const bool refused = error.code == ErrorCode::InvalidEmailOrPassword || error.code == ErrorCode::AccountNotFound;
    AddError(_password, refused && !error.details ? "Invalid Email or Password" : error.Report());
}

void CredentialsForm::Reset(bool shown) {
    _self.EnableClass("shown", shown);
    _email.field->SetValue("");
    _password.field->SetValue("");
    ClearErrorState();
    // An attempt may have left the button locked.
    _mainButton->SetEnabled(true);
}

void CredentialsForm::ClearErrorState() {
    // Only the mark is removed; the label keeps its old text until `AddError` reuses it.
    _email.container->RemoveClass("error");
    _password.container->RemoveClass("error");
}

bool CredentialsForm::CheckEmail() {
    const auto verdict = ClientsideVerification::VerifyEmail(Email());
    if (!verdict.ok) AddError(_email, verdict.message);
    return verdict.ok;
}

const std::string& CredentialsForm::Email() const {
    return _email.field->Value();
}

CredentialsForm::Input CredentialsForm::FindInput(const char* name) {
    Element* container = _self.Require(name);
    TextField* field = container->Require<TextField>();
    field->Changed.Subscribe(this,
                             [field](const std::string& value) { field->EnableClass("field-filled", !value.empty()); });
    return {container, field};
}

void CredentialsForm::OnMainButton() {
    LogLoginEvent(_submitEvent);
    // Locked before the checks, because `AddError` unlocks it. In the other order a mistyped email
    // would leave the button dead.
    _mainButton->SetEnabled(false);
    ClearErrorState();
    // Both checks run before the decision, so two bad fields are marked in one go.
    const bool emailOk = CheckEmail();
    const auto password = ClientsideVerification::LightVerifyPassword(_password.field->Value());
    if (!password.ok) AddError(_password, password.message);
    if (emailOk && password.ok) Submit(Email(), _password.field->Value());
}

void CredentialsForm::AddError(const Input& input, const std::string& text) {
    // The label is made at a field's first error and reused after that, so messages replace each
    // other instead of piling up.
    Label* label = input.container->Q<Label>(ByClass("error-text"));
    if (!label) label = input.container->Add<Label>("", "error-text");
    // The text can come from the server, so it is shown literally and not read as markup.
    label->SetRichText(false);
    label->SetText(text);
    input.container->AddClass("error");
    _mainButton->SetEnabled(true);
}

LoginVisual::LoginVisual(Element& container, ILoginVisualHandler& owner)
    : CredentialsForm(container, "button-login", "login_visual_login_clicked"), _owner(owner) {
    container.Require("sign-up-switch-button")->OnClick(this, [this] {
        LogLoginEvent("login_visual_sign_up_clicked");
        Hide();
        _owner.ShowSignUp(false);
    });
    container.Require("forgot-password-button")->OnClick(this, [this] {
        LogLoginEvent("login_visual_forgot_password_clicked");
        ClearErrorState();
        // Only the email has to pass, since the password is what the player lacks. The form stays
        // open here, unlike on a switch to sign-up.
        if (CheckEmail()) _owner.ShowForgotPassword(Email());
    });
}

void LoginVisual::Submit(const std::string& email, const std::string& password) {
    _owner.HandleLoginAttempt(email, password);
}

SignUpVisual::SignUpVisual(Element& container, IRegisterVisualHandler& owner)
    : CredentialsForm(container, "button-sign-up", "signup_visual_sign_up_clicked"), _owner(owner) {
    container.Require("log-in-switch-button")->OnClick(this, [this] {
        LogLoginEvent("signup_visual_login_clicked");
        Hide();
        _owner.ShowLogin();
    });
}

// Each showing starts with empty fields, no errors and an unlocked button.
void SignUpVisual::Show(bool hideSwitchToLogin) {
    Reset(true);
    _self.Require("info-container")->SetDisplay(!hideSwitchToLogin);
}

void SignUpVisual::Submit(const std::string& email, const std::string& password) {
    _owner.HandleRegistrationRequest(email, password);
}

}  // namespace game
