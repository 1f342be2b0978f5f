#include "ui/framework/ui_controller_base.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_document.h"
#include "foundation/audio/audio_service.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/util/logger.h"
#include "ports/quest_tracker.h"
#include "progression/tutorial/states.h"
#include "world/characters/npc_controller.h"

namespace game {

void PlayClickSound() {
    if (AudioService::Instance) AudioService::Instance->Play(Clip::UIAction);
}

UIControllerBase::UIControllerBase() : _state(std::make_shared<UIWindowOpenState>()) {}

UIControllerBase::~UIControllerBase() = default;

void UIControllerBase::Awake() {
    Document = &RequireComponent<engine::ui::UIDocument>();
    Root = Document->Root();
}

void UIControllerBase::Start() {
    HideUiWindow();
    RegisterCallbacks();
}

void UIControllerBase::RegisterCallbacks() {
    for (auto* button : Root->QAll(engine::ui::ByClass("buttonClose"))) {
        button->OnClick(this, &UIControllerBase::CloseButtonCallback);
    }
}

void UIControllerBase::CloseButtonCallback() {
    PlayClickSound();
    HideUiWindow();
}

void UIControllerBase::CloseAllWindows() {
    for (auto* character : engine::World::FindAll<NpcController>()) character->StopInteraction();
    for (auto* window : engine::World::FindAll<UIControllerBase>()) window->HideUiWindow();
}

namespace {

/// The quest card stands in a corner of the world's view, where a window, as wide as the screen allows, would lie
/// across it: it steps aside while one is open.
void ShowQuestCardUnlessAWindowIsOpen() {
    if (IQuestTracker::Instance) IQuestTracker::Instance->RootElement()->SetVisible(!UIControllerBase::IsAnyOpen());
}

}  // namespace

void UIControllerBase::ShowUiWindow() {
    Document->SetSortingOrder(Document->SortingOrder());  // Puts it on top of its equals.
    CloseAllWindows();
    GameStateContextService::Instance->AddState(_state);
    Root->SetDisplay(true);
    _lastShown = this;
    ShowQuestCardUnlessAWindowIsOpen();
    OnStateChanged.Raise(true);
}

void UIControllerBase::HideUiWindow() {
    // Its own state, wherever it lies: a pop-up may have opened over it, and one of another window's class may lie on
    // top while this one is closed.
    GameStateContextService::Instance->WithdrawState(*_state);
    if (!Root) return Logger::Log("window: " + ObjectName(), engine::Color::Rgb(255, 228, 196));
    Root->SetDisplay(false);
    ShowQuestCardUnlessAWindowIsOpen();
    OnStateChanged.Raise(false);
}

void UIControllerBase::ToggleUi() {
    if (IsOpen()) {
        HideUiWindow();
    } else {
        ShowUiWindow();
    }
}

bool UIControllerBase::IsOpen() const {
    return Root && Root->IsDisplayed();
}

}  // namespace game
