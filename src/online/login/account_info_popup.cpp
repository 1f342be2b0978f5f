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
    const CloudWriteStatus& cloud = storage.CloudWrites();
    using Kind = CloudWriteStatus::Kind;
    // An account that the server no longer knows keeps nothing online, and registering again is the way back.
    const bool registered = !account.IsAnonymous && cloud.GetKind() != Kind::AccountGone;
    Root->Require("no-cloud-saves")->SetDisplay(!registered);
    Root->Require("yes-cloud-saves")->SetDisplay(registered);
    Root->Require("uid-container")->SetVisible(account.HasPlayFabAuth());
    Root->Require<Label>("uid-label")->SetText(account.PlayFabId());
    Root->Require("copied")->SetDisplay(false);

    const std::string problem = cloud.Problem();
    Root->Require("cloud-refused")->SetDisplay(!problem.empty());
    // Saved online only while the latest copy went through; a server that refused it still holds the account.
    Root->Require<Label>("cloud-title")
        ->SetText(problem.empty()                    ? "Your progress is saved online"
                  : cloud.GetKind() == Kind::Refused ? "Your account is online"
                                                     : "Your progress is not saved online");
    // Nor may it say that the device keeps what the device could not write.
    const std::string& unsaved = storage.WriteProblem();
    std::string told;
    if (unsaved.empty()) {
        told = fmt::format("Your latest progress is not online: {}. It is safe on this device.", problem);
    } else if (unsaved == problem) {
        told = fmt::format("Your latest progress is not saved, online or on this device: {}.", problem);
    } else {
        told = fmt::format("Your latest progress is not online: {}, and this device could not save it either: {}.",
                           problem, unsaved);
    }
    Root->Require<Label>("cloud-refused-text")->SetText(problem.empty() ? "" : told);
    // The server's own words may say that the device keeps it, which is not so while the device cannot write.
    const platform::ServiceError* error = cloud.Error();
    const std::string reason = !error            ? ""
                               : unsaved.empty() ? error->message
                                                 : std::string(platform::ErrorCodeName(error->code));
    Root->Require<Label>("cloud-refused-reason")
        ->SetText(error ? fmt::format("{}: {}", static_cast<int>(error->code), reason) : "");
    SetRegistrationGemsReceived(PlayerDataStorageService::Instance->Model().Flags.registrationGemsReceived);
}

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
        engine::Runtime::Instance->GetDesktop().SetClipboard(Root->Require<Label>("uid-label")->Text());
        Root->Require("copied")->SetDisplay(true);
    });
    Root->Require("btn-claim-gems")->OnClick(this, [] {
        if (IMenuWindow::Instance) IMenuWindow::Instance->RegistrationGems();
    });
}

}  // namespace game
