#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine::ui {
class Element;
class TextField;
}  // namespace engine::ui

namespace platform {
struct ServiceError;
}

namespace game {

/// A form of an e-mail address and a password. It checks both before handing them on, and shows each error under the
/// field that it concerns. Showing and hiding both empty it.
class CredentialsForm : public engine::Object {
public:
    void Hide() { Reset(false); }
    void AddPlayFabError(const platform::ServiceError& error);

protected:
    CredentialsForm(engine::ui::Element& container, const char* mainButton, const char* submitEvent);

    virtual void Submit(const std::string& email, const std::string& password) = 0;

    void Reset(bool shown);
    void ClearErrorState();
    /// Shows what is wrong with the address, if anything.
    bool CheckEmail();
    const std::string& Email() const;

    engine::ui::Element& _self;

private:
    struct Input {
        engine::ui::Element* container;
        engine::ui::TextField* field;
    };

    Input FindInput(const char* name);
    void OnMainButton();
    void AddError(const Input& input, const std::string& text);

    engine::ui::Element* _mainButton;
    const char* _submitEvent;
    Input _email, _password;
};

class ILoginVisualHandler {
public:
    virtual ~ILoginVisualHandler() = default;
    virtual void ShowSignUp(bool hideSwitchToLogin) = 0;
    virtual void ShowForgotPassword(const std::string& email) = 0;
    virtual void HandleLoginAttempt(const std::string& email, const std::string& password) = 0;
};

/// The e-mail login form.
class LoginVisual : public CredentialsForm {
public:
    LoginVisual(engine::ui::Element& container, ILoginVisualHandler& owner);

    void Show() { Reset(true); }

private:
    void Submit(const std::string& email, const std::string& password) override;

    ILoginVisualHandler& _owner;
};

class IRegisterVisualHandler {
public:
    virtual ~IRegisterVisualHandler() = default;
    virtual void HandleRegistrationRequest(const std::string& email, const std::string& password) = 0;
    /// An owner without a login form hides the switch to it.
    virtual void ShowLogin() {}
};

/// The registration form.
class SignUpVisual : public CredentialsForm {
public:
    SignUpVisual(engine::ui::Element& container, IRegisterVisualHandler& owner);

    void Show(bool hideSwitchToLogin);

private:
    void Submit(const std::string& email, const std::string& password) override;

    IRegisterVisualHandler& _owner;
};

}  // namespace game
