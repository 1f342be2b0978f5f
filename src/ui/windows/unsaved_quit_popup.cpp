#include "ui/windows/unsaved_quit_popup.h"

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
    // A question asked waits for its answer, whatever the saves do meanwhile.
    if (_asking) {
        mayQuit = false;
        if (!RequireComponent<engine::ui::UIDocument>().Root()->IsDisplayed()) {
            _asking = false;  // Something closed it unanswered, and the player must see it to answer.
            Ask(_asked);
        }
        return;
    }
    const PlayerDataStorageService& storage = *PlayerDataStorageService::Instance;
    // There may be room again by now, and then the ordinary last save follows.
    if (!storage.WriteProblem().empty() && !std::exchange(_triedAgain, true))
        SavingService::Instance->RetryFailedSave();
    if (const SaveProblem* unsaved = FindProblem(storage.Problems(), {SaveProblem::Kind::NotWritten})) {
        mayQuit = false;
        return Ask(QuitNews(*unsaved));
    }
    // A cloud write under way may yet go through; the storage holds the quit until it has.
    if (storage.Saving()) return;
    const SaveProblem* behind = CloudWriteProblem(storage.Problems());
    if (!behind || _toldOfCloud) return;
    mayQuit = false;
    _toldOfCloud = true;
    Ask(QuitNews(*behind));
}

void UnsavedQuitPopup::Ask(const SaveNews& news) {
    if (std::exchange(_asking, true)) return;
    _requestsWhenAsked = engine::Runtime::Instance->QuitRequests();
    _asked = news;
    RequireComponent<engine::ui::UIDocument>().Root()->Require<engine::ui::Label>("Title")->SetText(news.title);
    RequireComponent<Popup>().Show(news.text);
}

void UnsavedQuitPopup::QuitAnyway() {
    if (!_asking) return;
    _quitAnyway = true;
    RequireComponent<Popup>().Hide();
}

void UnsavedQuitPopup::Stay() {
    _asking = _triedAgain = _toldOfCloud = false;
    engine::Runtime::Instance->CancelQuit();
}

}  // namespace game
