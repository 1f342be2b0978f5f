/*
 * Draws the title screen's login state and turns its buttons into calls on the loader and account
 * services. GameLoaderService reports each step through methods such as PlayFabLoadedFine,
 * PlayFabError and SetLoggedOut, which switch named elements on or off; taps travel back through
 * handlers registered once in CustomAwake. That must run first, since it finds the root and builds
 * both forms. Three flags carry state between calls: _awaitingForTap allows loading to begin,
 * while _newGameInstead and _bypassSignUp decide what the new-game button does.
 */
#include "online/login/login_screen_ui_controller.h"

#include "engine/scene/runtime.h"
#include "engine/ui/ui.h"
#include "foundation/save/player_data_storage_service.h"
#include "online/links.h"
#include "online/login/game_loader_service.h"
#include "online/login/login_events.h"
#include "online/login/playfab_service.h"
#include "online/login/unity_game_services.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using namespace engine::ui;

namespace {

/// The scenery is drawn for 16:9, so on a wider screen the view zooms in to stay filled, keeping the ground.
void KeepFilled(const engine::Object* owner, WorldView* stage) {
    // The full height is captured once, so repeated resizes do not add up. With a full half-height
    // of 5, a view of 2000 by 900 gives a factor of 14400 / 18000 = 0.8, so the half-height
    // becomes 4 and the centre -1. The lower edge stays at -1 - 4 = -5, where it was at 16:9. A
    // narrower view has a factor above 1, which is capped to 1.
    stage->OnGeometryChanged(owner, [stage, fullHeight = stage->halfHeight] {
        const engine::Vec2 size = stage->Size();
        // A width of zero would divide by zero, so the height is then left as it is.
        if (size.x > 0) stage->halfHeight = fullHeight * std::min(1.f, 16 * size.y / (9 * size.x));
        stage->center.y = stage->halfHeight - fullHeight;
    });
}

}  // namespace

void LoginScreenUiController::CustomAwake() {
    _root = RequireComponent<UIDocument>().Root();
    _status = _root->Require("connecting-container")->Require<Label>();
    _root->Require<Label>("version")->SetText("ver. " + engine::Runtime::Instance->AppVersion());
    // Kept before any other reason overwrites the label, so that PlayFabError without a reason can
    // put the layout's own text back.
    _connectionAdvice = _root->Require<Label>("retry-reason")->Text();
    _loginVisual.emplace(*_root->Require("login-container"), static_cast<ILoginVisualHandler&>(*this));
    _signUpVisual.emplace(*_root->Require("sign-up-container"), static_cast<IRegisterVisualHandler&>(*this));
    SetDisplay({"btn-login", "btn-login-gpgs", "btn-logout", "user-info-container", "tap-awaiter"}, false);
    KeepFilled(this, _root->Require<WorldView>("stage"));
    RegisterAccountButtons();
    RegisterOtherButtons();
    // Absent when the game cannot start at all, which the screen then says in place of all else.
    if (auto* storage = PlayerDataStorageService::Instance) {
        // The event tells of later changes only; the direct call after it shows the problems that
        // are there already.
        storage->ProblemsChanged.Subscribe(this, &LoginScreenUiController::ShowErrors);
        ShowErrors();
    }
}

void LoginScreenUiController::FirebaseReady() {
    SetDisplay({"firebase"}, false);
}

void LoginScreenUiController::NtpReady() {
    SetDisplay({"ntp"}, false);
}

void LoginScreenUiController::UnityNotReady() {
    StopAwaitingForTap("Connecting");
}

void LoginScreenUiController::FirstOpen() {
    SetDisplay({"btn-logout", "user-info-container"}, false);
    SetDisplay({"btn-login", "btn-login-gpgs"}, true);
    // Makes the new-game button start a game at once instead of opening the registration form.
    _bypassSignUp = true;
    _status->SetText("");
    SetShown("new-game-container", true);
}

void LoginScreenUiController::PlayFabLoadedFine(const std::string& playerId) {
    _loginVisual->Hide();
    _signUpVisual->Hide();
    SetDisplay({"btn-login", "btn-login-gpgs", "copied", "btn-continue-guest"}, false);
    SetDisplay({"user-info-container", "btn-logout"}, true);
    SetShown("new-game-container", false);
    _root->Require<Label>("user-info")->SetText(playerId);
    AwaitForTap();
}

void LoginScreenUiController::PlayFabError() {
    PlayFabError(_connectionAdvice);
}

void LoginScreenUiController::PlayFabError(const std::string& reason) {
    _root->Require<Label>("retry-reason")->SetText(reason);
    // Ends the wait for a tap, so that a save cannot be loaded from behind the retry panel.
    StopAwaitingForTap("");
    SetShown("retry-container", true);
    SetDisplay({"btn-logout", "user-info-container", "btn-login"}, false);
}

void LoginScreenUiController::SetLoggedOut(bool showNewGame) {
    StopAwaitingForTap("");
    _newGameInstead = false;  // That was for the account's copy.
    SetDisplay({"btn-logout", "user-info-container"}, false);
    // Both ways to an account stand wherever the player is logged out, as on a first start.
    SetDisplay({"btn-login", "btn-login-gpgs"}, true);
    if (!showNewGame) return;
    // From here on the new-game button opens the registration form, unlike on a first start.
    _bypassSignUp = false;
    SetShown("new-game-container", true);
}

void LoginScreenUiController::SetUnityId(const std::string& id) {
    _root->Require<Label>("unity-user-info")->SetText(id);
    SetDisplay({"unity-user-info"}, true);
}

void LoginScreenUiController::SetError(const std::string& text) {
    // Kept in a field because ShowErrors also runs when the save problems change, and must then
    // write this text again.
    _error = text;
    ShowErrors();
}

void LoginScreenUiController::ShowErrors() {
    const auto* storage = PlayerDataStorageService::Instance;
    const std::string saves = storage ? TitleSaveText(storage->Problems()) : "";
    // The line break goes in only between two texts: "A" and "B" give "A", a break and "B", while
    // "A" alone stays "A".
    const std::string text = _error.empty() || saves.empty() ? _error + saves : _error + "\n" + saves;
    _root->Require<Label>("error-msg")->SetText(text);
    SetDisplay({"error-msg"}, !text.empty());
}

// Follows PlayFabLoadedFine when no copy can be played, so it takes back the tap prompt that has
// just been put up. The account's id and the log-out button stay.
void LoginScreenUiController::OfferNewGame() {
    StopAwaitingForTap("");
    SetShown("retry-container", false);
    _newGameInstead = true;
    SetShown("new-game-container", true);
}

void LoginScreenUiController::VersionError() {
    CannotLoad("Save has newer game's version. Please update your game");
}

// Borrows the network-error panel. Its OK button closes the panel and opens the store page, unless
// ShowStartProblem has turned it into a quit button.
void LoginScreenUiController::CannotLoad(const std::string& why) {
    _root->Require<Label>("error-h1")->SetText("Cannot load a save");
    _root->Require<Label>("error-h2")->SetText(why);
    SetDisplay({"network-error"}, true);
    StopAwaitingForTap("");
}

void LoginScreenUiController::ShowStartProblem(const std::string& title, const std::string& text) {
    _root->Require<Label>("error-h1")->SetText(title);
    _root->Require<Label>("error-h2")->SetText(text);
    _root->Require<Button>("button-ok")->SetText("Quit");
    // Nothing on this screen sets it back, so the button keeps quitting, whichever text the panel
    // shows later.
    _quitOnOk = true;
    SetDisplay({"connecting-container"}, false);
    SetDisplay({"network-error"}, true);
}

void LoginScreenUiController::SequenceError(FirebaseStart::ErrorType type, const std::string& dependencyStatus) {
    using enum FirebaseStart::ErrorType;
    static constexpr char CheckConnection[] = "Please check your cellular or Wi-Fi connection and retry.";
    SetDisplay({"connecting-container"}, false);
    SetDisplay({"network-error"}, true);
    auto* title = _root->Require<Label>("error-h1");
    auto* text = _root->Require<Label>("error-h2");
    switch (type) {
        case FirebaseDependency:
            title->SetText("Unable to check Dependencies");
            text->SetText("Please check Google Play Services. Error: " + dependencyStatus);
            break;
        case ServerTimeout:
            title->SetText("Unable to connect to Storage Server");
            text->SetText(CheckConnection);
            break;
        case ServerAuthError:
            title->SetText("Unable to connect to Auth Server");
            text->SetText(CheckConnection);
            break;
    }
}

void LoginScreenUiController::PasswordRecoverySent() {
    // The button was disabled when the request went out; both outcomes must enable it again, or no
    // second request could be sent.
    _root->Require("button-send-reset-password")->SetEnabled(true);
    SetDisplay({"password-popup", "password-error"}, false);
    SetDisplay({"password-sent"}, true);
}

void LoginScreenUiController::PasswordRecoveryFailed(const platform::ServiceError& error) {
    _root->Require("button-send-reset-password")->SetEnabled(true);
    _root->Require<Label>("password-error")->SetText(error.message);
    SetDisplay({"password-error"}, true);
}

void LoginScreenUiController::ManualPlayFabError(const platform::ServiceError& error) {
    // Given to both forms, so whichever is open shows it. Showing or hiding a form empties it, so
    // the copy in the other does not linger.
    _loginVisual->AddPlayFabError(error);
    _signUpVisual->AddPlayFabError(error);
}

void LoginScreenUiController::RegistrationPlayFabError(const platform::ServiceError& error) {
    _signUpVisual->AddPlayFabError(error);
}

void LoginScreenUiController::ShowForgotPassword(const std::string& email) {
    // The send button reads this at the time of the click, so it uses the address from the latest
    // opening of the popup.
    _tempEmail = email;
    SetDisplay({"password-error"}, false);
    SetDisplay({"password-popup"}, true);
}

void LoginScreenUiController::HandleLoginAttempt(const std::string& email, const std::string& password) {
    PlayfabService::Instance->SignInMail(email, password);
}

void LoginScreenUiController::HandleRegistrationRequest(const std::string& email, const std::string& password) {
    PlayfabService::Instance->SignUpMail(email, password, false);
}

void LoginScreenUiController::RegisterAccountButtons() {
    // Registered without OnButton, because the event to report depends on which kind of new game
    // the click means.
    _root->Require("new-game-button")->OnClick(this, &LoginScreenUiController::OnNewGameClicked);
    OnButton("tap-awaiter", "tapAwaiter_clicked", [this] { StartLoadingSave(); });
    OnButton("retry-button", "retry_clicked", [this] {
        // The screen goes into its waiting state before the retry begins, since a failed answer
        // opens this panel again.
        SetShown("retry-container", false);
        StopAwaitingForTap("Connecting");
        GameLoaderService::Instance->Retry();
    });
    OnButton("btn-login", "login_clicked", [this] {
        SetShown("new-game-container", false);
        _signUpVisual->Hide();
        _loginVisual->Show();
    });
    OnButton("btn-login-gpgs", "gpgs_migrate_clicked", [this] { SetDisplay({"gpgs-popup"}, true); });
    OnButton("ButtonClose", "gpgs_close_clicked", [this] { SetDisplay({"gpgs-popup"}, false); });
    OnButton("button-sign-in-gpgs", "gpgs_login_clicked", [this] {
        SetDisplay({"gpgs-popup"}, false);
        // Clears the other choices while the sign-in runs. What comes of it brings back the
        // buttons that fit.
        LeaveFirstChoices();
        StartRoutine(UnityGameServices::Instance->ManualAuth());
    });
    OnButton("btn-logout", "playfab_logout_clicked", [this] {
        // Once the save is loaded, logging out here would take the account away from under the
        // running game.
        if (PlayerDataStorageService::Instance->IsLoaded()) return;
        // Nothing but this device leads back to a guest's progress, which the player must hear before it seems gone.
        if (PlayfabService::Instance->IsAnonymous) return SetDisplay({"logout-popup"}, true);
        LogOut(false);
    });
    OnButton("button-confirm-logout", "guest_logout_confirmed", [this] {
        SetDisplay({"logout-popup"}, false);
        LogOut(true);
    });
    OnButton("button-cancel-logout", "guest_logout_cancelled", [this] { SetDisplay({"logout-popup"}, false); });
    OnButton("btn-continue-guest", "guest_continue_clicked", [this] {
        LeaveFirstChoices();
        StopAwaitingForTap("Connecting");
        // The cached login leads back to the guest account, so this does the same as the retry
        // button.
        GameLoaderService::Instance->Retry();
    });
    OnButton("button-send-reset-password", "reset_password_reset_clicked", [this] {
        _root->Require("button-send-reset-password")->SetEnabled(false);
        PlayfabService::Instance->ResetPassword(_tempEmail);
    });
}

void LoginScreenUiController::RegisterOtherButtons() {
    OnButton("button-ok", "version_update_clicked", [this] {
        // The same button serves all the panel's uses: after a start problem it quits, otherwise
        // it leads to the store page.
        if (_quitOnOk) return engine::Runtime::Instance->RequestQuit();
        SetDisplay({"network-error"}, false);
        links::OpenStorePage();
    });
    OnButton("user-info-container", "user_info_clicked", [this] {
        PlayClickSound();
        engine::Runtime::Instance->GetDesktop().SetClipboard(_root->Require<Label>("user-info")->Text());
        SetDisplay({"copied"}, true);
    });
    OnButton("btn-discord", "discord_clicked", links::OpenChat);
    OnButton("btn-email", "email_clicked", links::WriteToSupport);
    OnButton("btn-support", "email_clicked", links::WriteToSupport);

    _root->Require("button-close-sent-popup")->OnClick(this, [this] { SetDisplay({"password-sent"}, false); });
    _root->Require("button-close-password-popup")->OnClick(this, [this] { SetDisplay({"password-popup"}, false); });
    // More than one form may hold a close button of this name. Each hides both forms, so it need
    // not know which one it belongs to.
    for (Element* back : _root->QAll("button-close-form")) {
        back->OnClick(this, [this] {
            _loginVisual->Hide();
            _signUpVisual->Hide();
            SetShown("new-game-container", true);
        });
    }
}

void LoginScreenUiController::LogOut(bool guest) {
    PlayfabService::Instance->Logout();
    SetLoggedOut(true);
    // SetLoggedOut leaves this button alone, so it is set here both ways. Only a guest who has
    // just logged out is offered the way back.
    SetDisplay({"btn-continue-guest"}, guest);
}

void LoginScreenUiController::OnButton(const char* name, const char* eventName, std::function<void()> action) {
    // The event is reported before the action, which may quit the game or leave the page. Only the
    // pointer to the event name is kept, so callers must pass text that outlives the button, such
    // as a literal.
    _root->Require(name)->OnClick(this, [eventName, action = std::move(action)] {
        LogLoginEvent(eventName);
        action();
    });
}

void LoginScreenUiController::OnNewGameClicked() {
    // Tested first because _bypassSignUp may still be set from a first start. When both are set,
    // the player must get the game in place of the unreadable copies, not another new account.
    if (_newGameInstead) {
        LogLoginEvent("new_game_instead_clicked");
        LeaveFirstChoices();
        GameLoaderService::Instance->NewGameInstead();
    } else if (_bypassSignUp) {
        LogLoginEvent("new_game_first_open_clicked");
        LeaveFirstChoices();
        GameLoaderService::Instance->NewGame();
    } else {
        LogLoginEvent("new_game_clicked");
        SetShown("new-game-container", false);
        _loginVisual->Hide();
        _signUpVisual->Show(false);
    }
}

void LoginScreenUiController::StartLoadingSave() {
    // A second tap finds the flag already cleared by StopAwaitingForTap below, so loading is asked
    // for once.
    if (!_awaitingForTap) return;
    SetDisplay({"btn-login"}, false);
    StopAwaitingForTap("Loading save");
    GameLoaderService::Instance->StartLoadingGame();
}

// Called when the player has settled on a way in, so that no second choice can be made while the
// first is being carried out.
void LoginScreenUiController::LeaveFirstChoices() {
    SetDisplay({"btn-login", "btn-login-gpgs", "btn-continue-guest"}, false);
    SetShown("new-game-container", false);
    StopAwaitingForTap("Loading save");
}

void LoginScreenUiController::AwaitForTap() {
    // A second call while waiting must not start another pulse: its handle would replace the
    // first, which could then no longer be stopped.
    if (std::exchange(_awaitingForTap, true)) return;
    SetDisplay({"tap-awaiter"}, true);
    _status->SetText("Tap to continue");
    _pulse = StartRoutine(Pulse());
}

void LoginScreenUiController::StopAwaitingForTap(const char* status) {
    _pulse.Stop();
    _awaitingForTap = false;
    SetDisplay({"tap-awaiter"}, false);
    // The pulse may have been stopped in its enlarged half, which would leave the new status text
    // large.
    _status->RemoveClass("enlarge");
    _status->SetText(status);
}

// One beat lasts 1.5 seconds, 0.5 enlarged and 1 at normal size. The loop has no end of its own
// and runs until StopAwaitingForTap stops it.
engine::Routine LoginScreenUiController::Pulse() {
    while (true) {
        _status->AddClass("enlarge");
        co_await engine::Seconds(0.5f);
        _status->RemoveClass("enlarge");
        co_await engine::Seconds(1);
    }
}

void LoginScreenUiController::SetDisplay(std::initializer_list<const char*> names, bool displayed) {
    for (const char* name : names) _root->Require(name)->SetDisplay(displayed);
}

// Unlike SetDisplay, this only switches a style class, so the look of both states is left to the
// style sheet. An element driven by one should not be driven by the other.
void LoginScreenUiController::SetShown(const char* name, bool shown) {
    _root->Require(name)->EnableClass("shown", shown);
}

}  // namespace game
