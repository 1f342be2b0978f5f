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
    Root->Require("no-cloud-saves")->SetDisplay(account.IsAnonymous);
    Root->Require("yes-cloud-saves")->SetDisplay(!account.IsAnonymous);
    Root->Require("uid-container")->SetVisible(account.HasPlayFabAuth());
    Root->Require<Label>("uid-label")->SetText(account.PlayFabId());
    Root->Require("copied")->SetDisplay(false);
    const platform::ServiceError* refusal = account.CloudRefusal();
    Root->Require("cloud-refused")->SetDisplay(refusal != nullptr);
    // The refusal above says the latest progress is not online, so the account's title must not say it is.
    Root->Require<Label>("cloud-title")->SetText(refusal ? "Your account is online" : "Your progress is saved online");
    // Nor may it say that the device keeps what the device could not write; the server's own words may say so too.
    const std::string& unsaved = PlayerDataStorageService::Instance->WriteProblem();
    Root->Require<Label>("cloud-refused-text")
        ->SetText(unsaved.empty() ? "The server did not keep your latest progress online. It is safe on this device."
                                  : fmt::format("The server did not keep your latest progress online, and this "
                                                "device could not save it either: {}.",
                                                unsaved));
    const std::string reason = unsaved.empty() && refusal ? refusal->message
                               : refusal                  ? std::string(platform::ErrorCodeName(refusal->code))
                                                          : "";
    Root->Require<Label>("cloud-refused-reason")
        ->SetText(refusal ? fmt::format("{}: {}", static_cast<int>(refusal->code), reason) : "");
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
