/*
 * Shows the platform's current dialog and passes the pressed button back as true or false. Each
 * change of the dialogs redraws the whole view, which hides itself when there is none.
 */
#include "online/prompts/system_dialog_view.h"

#include "engine/ui/ui.h"
#include "platform/platform_services.h"
#include "platform/system_dialogs.h"

namespace game {

using namespace engine::ui;

void SystemDialogView::Awake() {
    platform::SystemDialogs& dialogs = platform::PlatformServices::Instance->Dialogs();
    _root = RequireComponent<UIDocument>().Root();
    _root->Require("accept")->OnClick(this, [&dialogs] { dialogs.Answer(true); });
    _root->Require("decline")->OnClick(this, [&dialogs] { dialogs.Answer(false); });
    dialogs.OnChanged.Subscribe(this, &SystemDialogView::Redraw);
    // A dialog may already be open before this view subscribes, and the change event would not
    // come again for it.
    Redraw();
}

void SystemDialogView::Redraw() {
    const platform::SystemDialog* dialog = platform::PlatformServices::Instance->Dialogs().Current();
    _root->SetDisplay(dialog != nullptr);
    if (!dialog) return;
    _root->Require<Label>("title")->SetText(dialog->title);
    _root->Require<Label>("text")->SetText(dialog->text);
    _root->Require<Label>("note")->SetText(dialog->note);
    _root->Require<Button>("accept")->SetText(dialog->acceptLabel);
    _root->Require<Button>("decline")->SetText(dialog->declineLabel);
}

}  // namespace game
