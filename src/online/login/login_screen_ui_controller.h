#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/scenes/preseter.h"
#include "online/login/credentials_form.h"
#include "online/login/firebase_start.h"
#include "ports/login_screen.h"

namespace engine::ui {
class Label;
}

namespace game {

/// The title screen. It holds no account logic: it shows what the start sequence tells it, and passes on the player's
/// choices.
class LoginScreenUiController : public engine::Component,
                                public engine::Published<LoginScreenUiController>,
                                public ILoginScreen,
                                public IPreseter,
                                private ILoginVisualHandler,
                                private IRegisterVisualHandler {
public:
    using engine::Published<LoginScreenUiController>::Instance;

    void CustomAwake() override;

    void FirebaseReady();
    void NtpReady() override;
    /// The games sign-in has begun.
    void UnityNotReady();

    /// There is no save on this device.
    void FirstOpen();
    /// Logged in: shows the id and waits for the tap.
    void PlayFabLoadedFine(const std::string& playerId);
    void PlayFabError() override;
    /// The same for a cause other than the connection, which the panel names in its place.
    void PlayFabError(const std::string& reason);
    void SetLoggedOut(bool showNewGame);
    void SetUnityId(const std::string& id);
    /// Of the sign-in; an empty text takes it away. What the save's copies lack is shown beside it, not replaced.
    void SetError(const std::string& text);
    void OfferNewGame() override;
    void VersionError() override;
    void CannotLoad(const std::string& why) override;
    /// The game cannot go on at all; its button quits.
    void ShowStartProblem(const std::string& title, const std::string& text);
    /// The start sequence cannot go on; the error panel says why.
    void SequenceError(FirebaseStart::ErrorType type, const std::string& dependencyStatus);
    void PasswordRecoverySent();
    /// The request was refused or did not arrive; the pop-up stays open with the reason, to try again.
    void PasswordRecoveryFailed(const platform::ServiceError& error);
    void ManualPlayFabError(const platform::ServiceError& error);
    void RegistrationPlayFabError(const platform::ServiceError& error);

private:
    void ShowSignUp(bool hideSwitchToLogin) override { _signUpVisual->Show(hideSwitchToLogin); }
    void ShowLogin() override { _loginVisual->Show(); }
    void ShowForgotPassword(const std::string& email) override;
    void HandleLoginAttempt(const std::string& email, const std::string& password) override;
    void HandleRegistrationRequest(const std::string& email, const std::string& password) override;

    void RegisterAccountButtons();
    void RegisterOtherButtons();
    /// A guest's account is left for the device to reach again, which the title then offers.
    void LogOut(bool guest);
    void OnButton(const char* name, const char* eventName, std::function<void()> action);
    void OnNewGameClicked();
    void StartLoadingSave();
    void LeaveFirstChoices();

    void AwaitForTap();
    void StopAwaitingForTap(const char* status);
    engine::Routine Pulse();
    /// The sign-in's error, then what the save's copies lack, as the storage holds it.
    void ShowErrors();
    void SetDisplay(std::initializer_list<const char*> names, bool displayed);
    void SetShown(const char* name, bool shown);

    engine::ui::Element* _root = nullptr;
    /// What the retry panel says when the connection is to blame.
    std::string _connectionAdvice;
    engine::ui::Label* _status = nullptr;
    std::optional<LoginVisual> _loginVisual;
    std::optional<SignUpVisual> _signUpVisual;
    engine::RoutineHandle _pulse;
    /// The address whose password is to be recovered.
    std::string _tempEmail;
    bool _awaitingForTap = false;
    /// On a first start a new game needs no registration.
    bool _bypassSignUp = false;
    /// The new game takes the place of copies that cannot be loaded.
    bool _newGameInstead = false;
    std::string _error;
    bool _quitOnOk = false;
};

}  // namespace game
