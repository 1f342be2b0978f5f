/*
 * Fills an overlay with one visual per granted reward and makes them appear at a fixed interval.
 * Show builds the items and starts the Reveal routine, which sets _allItemsShown when it is
 * through; only then does a click close the overlay. The blocking state goes on the game-state
 * stack when the overlay opens and is withdrawn when it closes.
 */
#include "ui/framework/rewards_ui.h"

#include "economy/trading/tradable_base.h"
#include "engine/ui/ui_document.h"
#include "foundation/state/game_state_context_service.h"
#include "progression/tutorial/states.h"
#include "ui/elements/item_visual.h"

namespace game {

RewardsUI::RewardsUI() : _state(std::make_shared<BlockingPopupState>()) {}

RewardsUI::~RewardsUI() = default;

void RewardsUI::Describe(engine::Fields& fields) {
    fields("itemShowDelay", _itemShowDelay);
}

void RewardsUI::Awake() {
    _fade = RequireComponent<engine::ui::UIDocument>().Root()->Require("fade");
    _itemContainer = _fade->Require("item-container");
    _fade->OnClick(this, &RewardsUI::OnClick);
}

void RewardsUI::Show(IAcquirable* reward, float amount) {
    Show(Grant{{reward, amount}});
}

void RewardsUI::Show(const Grant& rewards) {
    // A second call while open must not add the state again, since OnClick withdraws it once per
    // closing.
    if (!std::exchange(_isActive, true)) GameStateContextService::Instance->AddState(_state);
    _allItemsShown = false;
    _fade->AddClass("animation-shown");
    _fade->RemoveClass("all-shown");
    // The running routine holds pointers to the items that are cleared next, so it has to stop
    // first.
    _reveal.Stop();
    _itemContainer->Clear();
    for (const auto& [reward, amount] : rewards) {
        auto* item = _itemContainer->Add<ItemVisual>();
        item->SetItemName(reward->GetName());
        item->SetCount(amount);
        item->SetIcon(reward->GetSprite());
        item->SetItemCountInside(false);
        item->SetItemCountSize(26);
        item->SetItemNameSize(24);
    }
    _reveal = StartRoutine(Reveal());
}

engine::Routine RewardsUI::Reveal() {
    const std::vector<ItemVisual*> items = _itemContainer->QAll<ItemVisual>();
    for (ItemVisual* item : items) {
        co_await engine::Seconds(_itemShowDelay);
        item->ShowAnimation();
    }
    _allItemsShown = true;
    _fade->AddClass("all-shown");
}

void RewardsUI::OnClick() {
    // With three rewards and the default delay of 0.5 seconds, clicks are ignored for the first
    // 1.5 seconds.
    if (!_isActive || !_allItemsShown) return;
    GameStateContextService::Instance->WithdrawState(*_state);  // Another pop-up may have opened since.
    _fade->RemoveClass("animation-shown");
    _isActive = false;
}

}  // namespace game
