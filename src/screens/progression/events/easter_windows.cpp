/*
 * Runs the shop and ticket windows of an event. The keeper's window leads to an upgrade shop and a
 * ticket shop through FollowLink, and each is given a window to return to through its
 * closeCallback. Showing a window again is what refreshes it, so tickets bought in one are counted
 * when the keeper's window comes back. The number of tickets bought today lives in
 * EasterEventService and sets both the price and what is left.
 */
#include "screens/progression/events/easter_windows.h"

#include <algorithm>
#include <array>

#include "economy/currencies/currency_service.h"
#include "economy/trading/trader.h"
#include "engine/ui/ui.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "screens/progression/events/window_link.h"
#include "ui/framework/rewards_ui.h"
#include "world/events/easter_event_service.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

namespace {

/// In gems, by the number already bought today.
constexpr std::array TicketPrices{50, 100, 100, 150, 200, 200};
// Follows the length of the price list, so a price added there also puts one more ticket on sale
// each day.
constexpr int TicketsForSale = TicketPrices.size();

constexpr char PurchaseText[] = " remaining (resets daily)";

// The clamp keeps a price to show once the day's tickets are gone: 0 bought gives 50, 3 give 150,
// and 6 are treated as 5 and give 200.
int TicketPrice(int boughtToday) {
    return TicketPrices[std::clamp(boughtToday, 0, TicketsForSale - 1)];
}

}  // namespace

void EasterShopUi::Describe(engine::Fields& fields) {
    ShopUi::Describe(fields);
    fields("closeCallback", closeCallback);
}

void EasterShopUi::RegisterCallbacks() {
    ShopUi::RegisterCallbacks();
    Root->Require("reset-upgrades")->OnClick(this, &EasterShopUi::ResetUpgradesClick);
}

// Without a closeCallback the shop closes as any other ShopUi does.
void EasterShopUi::CloseButtonCallback() {
    if (!closeCallback) return ShopUi::CloseButtonCallback();
    FollowLink(*closeCallback);
}

void EasterShopUi::ResetUpgradesClick() {
    PlayClickSound();
    // Refunds only the Event enhancements; UpdateVisuals must follow, as the shop still shows the
    // levels from before.
    EnchancementService::Instance->RefundEnhancements(EnhancementType::Event);
    UpdateVisuals();
}

void BuyTicketUI::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("closeCallback", closeCallback);
    fields.Required("gems", gems);
    fields.Required("ticket", ticket);
}

void BuyTicketUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require("BuyTicket")->OnClick(this, &BuyTicketUI::OnBuy);
}

void BuyTicketUI::ShowUiWindow() {
    UpdatePrices();
    UIControllerBase::ShowUiWindow();
}

void BuyTicketUI::CloseButtonCallback() {
    FollowLink(*closeCallback);
}

// The daily limit is not tested here: it rests on UpdatePrices, which disables the button when
// nothing is left.
void BuyTicketUI::OnBuy() {
    const int bought = EasterEventService::Instance->TicketsBoughtToday();
    if (Trader::TryBuy({{gems, static_cast<float>(TicketPrice(bought))}}, {{ticket, 1.f}})) {
        // The count rises only after a successful trade, and before Save, so that the save holds
        // the ticket and the count together.
        EasterEventService::Instance->SetTicketsBoughtToday(bought + 1);
        if (RewardsUI::Instance) RewardsUI::Instance->Show(ticket, 1);
        PlayerDataStorageService::Instance->Save();
    }
    UpdatePrices();
}

void BuyTicketUI::UpdatePrices() {
    const int bought = EasterEventService::Instance->TicketsBoughtToday();
    const int price = TicketPrice(bought);
    Element* buy = Root->Require("BuyTicket");
    // After 2 purchases the button costs 100 and the label reads 4 remaining; after 6 it stays
    // disabled however many gems there are.
    buy->SetEnabled(bought < TicketsForSale && Trader::CanSpend(gems, static_cast<float>(price)));
    buy->Require<Label>()->SetText(std::to_string(price));
    Root->Require<Label>("remaining")->SetText(std::to_string(TicketsForSale - bought) + PurchaseText);
}

void EasterInteractableUi::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("scene", scene);
    fields.Required("shopUIController", shopUIController);
    fields.Required("buyTicketUI", buyTicketUI);
}

void EasterInteractableUi::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require("Ascend")->OnClick(this, &EasterInteractableUi::Ascend);
    Root->Require("Shop")->OnClick(this, [this] { FollowLink(*shopUIController); });
    Root->Require("BuyTicket")->OnClick(this, [this] { FollowLink(*buyTicketUI); });
    // Makes this window the one that the shop returns to, replacing a closeCallback set before.
    shopUIController->closeCallback = this;
}

void EasterInteractableUi::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    UpdateVariables();
}

void EasterInteractableUi::UpdateVariables() {
    const int tickets = engine::ToInt(CurrencyService::Instance->Get(CurrencyType::EventTicket));
    Root->Require<Label>("NextFloorText")->SetText(std::to_string(tickets));
    Root->Require("Ascend")->SetEnabled(tickets > 0);
}

// Relies on UpdateVariables having enabled the button only with at least one ticket, and takes
// that ticket before asking for the scene.
void EasterInteractableUi::Ascend() {
    PlayClickSound();
    HideUiWindow();
    CurrencyService::Instance->Subtract(CurrencyType::EventTicket, 1);
    PositionerService::Instance->TryChangeScene(scene, true);
}

}  // namespace game
