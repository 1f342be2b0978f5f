#include "ui/windows/unsaved_quit_popup.h"

#include <fmt/core.h>

#include "engine/scene/runtime.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_document.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "ui/framework/popup.h"

namespace game {

void UnsavedQuitPopup::Start() {
    engine::Runtime::Instance->WantsToQuit.Subscribe(this, &UnsavedQuitPopup::OnWantsToQuit);
    RequireComponent<Popup>().action.Subscribe(this, &UnsavedQuitPopup::QuitAnyway);
    RequireComponent<engine::ui::UIDocument>()
        .Root()
        ->Require("ButtonClose")
        ->OnPointerUp(this, &UnsavedQuitPopup::Stay);
}

void UnsavedQuitPopup::OnWantsToQuit(bool& mayQuit) {
    const engine::Runtime& runtime = *engine::Runtime::Instance;
    if (_quitAnyway || (_asking && runtime.QuitRequests() > _requestsWhenAsked)) return;
    const PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    // There may be room again by now, and then the ordinary last save follows.
    if (!storage.WriteProblem().empty() && !std::exchange(_triedAgain, true))
        SavingService::Instance->RetryFailedSave();
    if (!storage.WriteProblem().empty()) {
        mayQuit = false;
        return Ask("Quit without saving?", fmt::format("Not saved: {}. If you quit now, what you did since the last "
                                                       "save is lost.",
                                                       storage.WriteProblem()));
    }
    // A cloud write under way may yet go through; the storage holds the quit until it has.
    if (storage.Saving()) return;
    const std::string problem = storage.CloudWrites().Problem();
    if (problem.empty() || _toldOfCloud) return;
    mayQuit = false;
    _toldOfCloud = true;
    Ask("Not saved online",
        fmt::format("Not saved online: {}. Your progress is safe on this device, but another device will not see it.",
                    problem));
}

void UnsavedQuitPopup::Ask(const char* title, const std::string& text) {
    if (std::exchange(_asking, true)) return;
    _requestsWhenAsked = engine::Runtime::Instance->QuitRequests();
    RequireComponent<engine::ui::UIDocument>().Root()->Require<engine::ui::Label>("Title")->SetText(title);
    RequireComponent<Popup>().Show(text);
}

void UnsavedQuitPopup::QuitAnyway() {
    _quitAnyway = true;
    RequireComponent<Popup>().Hide();
}

void UnsavedQuitPopup::Stay() {
    _asking = _triedAgain = _toldOfCloud = false;
    engine::Runtime::Instance->CancelQuit();
}

}  // namespace game
