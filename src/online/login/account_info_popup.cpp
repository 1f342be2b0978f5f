/*
 * Fills the account window anew at each showing, from the account service and the storage's list
 * of save problems. Together they decide whether the player sees the offer to register or the view
 * of a registered account, and whether a cloud problem is explained. The buttons lead to the login
 * popup, the clipboard and the menu's gem reward.
 */
#include "online/login/account_info_popup.h"

#include <fmt/core.h>

#include "engine/scene/runtime.h"
#include "engine/ui/ui.h"
#include "foundation/save/player_data_storage_service.h"
#include "online/login/login_popup.h"
#include "online/login/playfab_service.h"
#include "ports/menu_window.h"

namespace game {

using engine::ui::Label;

void AccountInfoPopup::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("loginPopup", _loginPopup);
}

void AccountInfoPopup::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    const PlayfabService& account = *PlayfabService::Instance;
    const PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    const std::vector<SaveProblem>& problems = storage.Problems();
    // Null when no cloud write is in trouble; the signs below depend on that.
    const SaveProblem* cloud = CloudWriteProblem(problems);
    // An account that the server no longer knows keeps nothing online, and registering again is the way back.
    const bool registered = !account.IsAnonymous && !(cloud && cloud->kind == SaveProblem::Kind::CloudAccountGone);
    Root->Require("no-cloud-saves")->SetDisplay(!registered);
    Root->Require("yes-cloud-saves")->SetDisplay(registered);
    Root->Require("uid-container")->SetVisible(account.HasPlayFabAuth());
    Root->Require<Label>("uid-label")->SetText(account.PlayFabId());
    // Clears the notice that a copy during an earlier showing left behind.
    Root->Require("copied")->SetDisplay(false);

    const SaveNews news = AccountWindowNews(problems);
    // Shown for every cloud problem, though only a lost account also takes away the registered
    // view. Other refusals leave the player registered, with the crossed sign.
    Root->Require("cloud-refused")->SetDisplay(cloud != nullptr);
    // The sign says what the HUD's pill says: the latest progress is online, or it is not.
    Root->Require("cloud-sign")->SetDisplay(!cloud);
    Root->Require("no-cloud-sign")->SetDisplay(cloud != nullptr);
    Root->Require<Label>("cloud-title")->SetText(news.title);
    Root->Require<Label>("cloud-refused-text")->SetText(news.text);
    // The server's own words may say that the device keeps it, which is not so while the device cannot write.
    const platform::ServiceError* error = storage.CloudWrites().Error();
    // Empty without an error; the server's message while the device can write; otherwise just the
    // name of the error code.
    const std::string reason = !error                           ? ""
                               : storage.WriteProblem().empty() ? error->message
                                                                : std::string(platform::ErrorCodeName(error->code));
    Root->Require<Label>("cloud-refused-reason")
        ->SetText(error ? fmt::format("{}: {}", static_cast<int>(error->code), reason) : "");
    SetRegistrationGemsReceived(PlayerDataStorageService::Instance->Model().Flags.registrationGemsReceived);
}

// Exactly one of the two is displayed. It can be called on its own, to switch them without showing
// the window again.
void AccountInfoPopup::SetRegistrationGemsReceived(bool received) {
    Root->Require("btn-claim-gems")->SetDisplay(!received);
    Root->Require("btn-email-linked")->SetDisplay(received);
}

void AccountInfoPopup::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require("button-register")->OnClick(this, [this] {
        HideUiWindow();
        _loginPopup->Show();
    });
    Root->Require("uid-container")->OnClick(this, [this] {
        PlayClickSound();
        // Copies what the label shows, which is the id that `ShowUiWindow` put there.
        engine::Runtime::Instance->GetDesktop().SetClipboard(Root->Require<Label>("uid-label")->Text());
        Root->Require("copied")->SetDisplay(true);
    });
    Root->Require("btn-claim-gems")->OnClick(this, [] {
        // Without a menu window the click does nothing. The buttons are not switched here; that
        // takes a call to `SetRegistrationGemsReceived`.
        if (IMenuWindow::Instance) IMenuWindow::Instance->RegistrationGems();
    });
}

}  // namespace game
