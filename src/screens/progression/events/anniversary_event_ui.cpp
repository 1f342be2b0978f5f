/*
 * Drives the anniversary window through the phases of the running event. ShowUiWindow picks one of
 * three bodies by the event's state and fills in the requirement, bar and bonuses only while items
 * are collected. Paying moves the event on to the bugs, the fight button calls on the statue, and
 * the hotfix button hands out the prize and starts the next phase. The event is looked up again in
 * each method that needs it, since it may have ended while the window was open.
 */
#include "screens/progression/events/anniversary_event_ui.h"

#include <algorithm>

#include "economy/items/item.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "engine/ui/ui.h"
#include "foundation/util/string_extensions.h"
#include "ui/framework/rewards_ui.h"
#include "world/events/anniversary.h"

namespace game {

using engine::ui::Label;
using PhaseState = AnniversaryEvent::PhaseState;

namespace {

constexpr int PhasesOnBar = 5;
// This and the next constant feed only the labels in UpdatePhaseBonuses: phase 3 reads +15 and
// +30%.
constexpr int MagicFindPerPhase = 5;
constexpr int ExperiencePercentPerPhase = 10;

}  // namespace

void AnniversaryEventUI::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    // The handlers use all three fields without a null check, so content has to fill them in.
    fields.Required("phaseRequirements", phaseRequirements);
    fields.Required("statue", statue);
    fields.Required("rewards", rewards);
}

void AnniversaryEventUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require("release-button")->OnClick(this, &AnniversaryEventUI::UploadVersionButtonClicked);
    Root->Require("fight-bugs")->OnClick(this, &AnniversaryEventUI::FightBugsButtonClicked);
    Root->Require("release-hotfix")->OnClick(this, &AnniversaryEventUI::UploadHotfixButtonClicked);
}

void AnniversaryEventUI::ShowUiWindow() {
    const AnniversaryEvent* event = AnniversaryEvent::Running();
    // Returns before the base class is called, so outside the event the window stays closed.
    if (!event) return;
    UIControllerBase::ShowUiWindow();
    const PhaseState state = event->CurrentPhaseState;
    Root->Require("main-body")->SetDisplay(state == PhaseState::CollectingInstalls);
    Root->Require("bugs-body")->SetDisplay(state == PhaseState::Bugs);
    Root->Require("bugs-fixed-body")->SetDisplay(state == PhaseState::BugsFixed);
    if (state != PhaseState::CollectingInstalls) return;

    UpdateRequirement(event->Phase);
    UpdateActivityBar(event->Phase);
    UpdatePhaseBonuses(event->Phase);
}

void AnniversaryEventUI::UpdateRequirement(int phase) {
    const Price price = phaseRequirements->CurrentPrice(phase);
    // An empty price or a first cost that is not an item ends in the exception below, so a badly
    // set up phase shows up at once.
    auto* item = price.empty() ? nullptr : dynamic_cast<Item*>(price.begin()->first);
    if (!item) throw std::runtime_error("Invalid phase requirement");
    const int have = PlayerInventoryService::Instance->Count(item);
    const int need = engine::FloorToInt(price.begin()->second);
    Root->Require<Label>("install-count")->SetText(StringExtensions::ToReadableFormat(have));
    Root->Require<Label>("install-requirement")->SetText("/" + StringExtensions::ToReadableFormat(need));
    // Having exactly the amount needed is enough. This looks at the first cost alone; the whole
    // price is checked on the click.
    Root->Require("release-button")->SetEnabled(have >= need);
}

void AnniversaryEventUI::UpdateActivityBar(int phase) {
    engine::ui::Element* bar = Root->Require("activity-bar");
    bar->Require("fill")->SetWidthPercent(static_cast<float>(phase) / PhasesOnBar * 100);
    int index = 0;
    for (auto* icon : bar->Require("icons")->QAll(engine::ui::ByClass("fillbar-icon"))) {
        // Phase 2 fills 40 percent of the bar and lights icons 0 and 1.
        icon->EnableClass("active", index++ < phase);
        icon->RemoveClass("unclaimed");
    }
}

void AnniversaryEventUI::UpdatePhaseBonuses(int phase) {
    Root->Require<Label>("phase-label")->SetText("Phase " + std::to_string(phase));
    Root->Require<Label>("magicfind-label")->SetText("+" + std::to_string(phase * MagicFindPerPhase));
    Root->Require<Label>("xp-label")->SetText("+" + std::to_string(phase * ExperiencePercentPerPhase) + "%");
}

void AnniversaryEventUI::UploadVersionButtonClicked() {
    PlayClickSound();
    HideUiWindow();
    AnniversaryEvent* event = AnniversaryEvent::Running();
    if (!event) return;
    const Price price = phaseRequirements->CurrentPrice(event->Phase);
    // The state moves on only after the payment has gone through. If it fails, the window stays
    // hidden and the phase is unchanged.
    if (!Trader::CanSpend(price) || !Trader::Spend(price)) return;
    event->SetState(PhaseState::Bugs);
    // Opens the window again, now with the body for the bugs.
    ShowUiWindow();
}

void AnniversaryEventUI::FightBugsButtonClicked() {
    PlayClickSound();
    HideUiWindow();
    statue->Spawn();
}

void AnniversaryEventUI::UploadHotfixButtonClicked() {
    HideUiWindow();
    AnniversaryEvent* event = AnniversaryEvent::Running();
    if (!event) return;
    // Read before IncrementPhase, so the prize is that of the phase just finished. Phases beyond
    // the list repeat the last entry: with five entries, phase 7 uses index 4. An empty list makes
    // at() throw before anything is granted.
    const Grant prize = ToGrant(rewards.at(std::min<std::size_t>(event->Phase, rewards.size() - 1))->rewards);
    event->IncrementPhase();
    Trader::Add(prize, false);
    // The prize has already been added, so it is kept even when there is no window to show it.
    if (RewardsUI::Instance) RewardsUI::Instance->Show(prize);
    // Passes the phase as it stands after the increment.
    statue->SetState(event->Phase);
}

}  // namespace game
