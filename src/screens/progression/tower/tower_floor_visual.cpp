/*
 * Builds the card of one tower floor from nested elements and fills it either through setters or
 * from layout attributes. The constructor creates every part once and keeps pointers to those that
 * change, so the setters only replace texts, images and classes; the reward list alone is rebuilt.
 * A click on the start button reaches the callback through StartClicked, together with the number
 * last given to SetFloor.
 */
#include "screens/progression/tower/tower_floor_visual.h"

#include "engine/assets/resources.h"
#include "foundation/util/string_extensions.h"
#include "world/tower/tower_assets.h"

namespace game {

using engine::ui::Label;

namespace {

// The names are matched exactly, case included, and any other text throws instead of falling back
// to a state.
TowerFloorVisual::StateEnum ParseState(const std::string& name) {
    if (name == "Normal") return TowerFloorVisual::StateEnum::Normal;
    if (name == "Complete") return TowerFloorVisual::StateEnum::Complete;
    if (name == "Locked") return TowerFloorVisual::StateEnum::Locked;
    throw engine::ui::UIError("unknown floor state \"" + name + "\"");
}

}  // namespace

// All parts are created whatever the state: the start button as well as the "Completed" and
// "Locked" texts. SetFloorState later changes classes only and adds or removes no element.
TowerFloorVisual::TowerFloorVisual() : Element("tower-floor") {
    Add("tower-floor__bg");
    Add("tower-floor__glow");

    Element* tower = Add("tower-floor__tower-holder");
    tower->Add("tower-floor__tower-block");
    tower->Add<Label>("Floor", "tower-floor__floor-name");
    _floorLabel = tower->Add<Label>("", "tower-floor__floor-name tower-floor__floor-number");

    BuildEnemyInfo();

    Element* rewards = Add("tower-floor__rewards");
    rewards->Add<Label>("Rewards:", "tower-floor__rewards-text");
    _rewardsContainer = rewards->Add("tower-floor__rewards-container");

    _buttonStart = Add("tower-floor__button button-green button confirm")->SetName("Start");
    _buttonStart->Add<Label>("Start", "tower-floor__floor-button-text");
    _buttonStart->Add<IconAndTextVisual>("tower-floor__button-price", "tower-floor__button-price-icon",
                                         "tower-floor__floor-button-text", "x1");
    Add<Label>("Completed", "tower-floor__completed-text");
    Add<IconAndTextVisual>("tower-floor__locked", "tower-floor__locked-icon", "tower-floor__locked-text", "Locked");
}

void TowerFloorVisual::BuildEnemyInfo() {
    Element* mob = Add("tower-floor__mob-info");
    _mobIconVisual = mob->Add("tower-floor__mob-info__preview")->Add("tower-floor__mob-info__mob-icon");
    Element* info = mob->Add("tower-floor__mob-info__enemy-info");
    info->Add<Label>("Enemy Info", "tower-floor__mob-info__header");

    Element* stats = info->Add("tower-floor__mob-info__stats");
    // For "-hp" the icon gets two classes, one ending in "stat-icon" and shared by all three
    // stats, and one ending in "stat-hp". The text stays empty until the matching setter is
    // called.
    const auto addStat = [stats](const char* kind) {
        const std::string stat = "tower-floor__mob-info__stats_stat";
        return stats->Add<IconAndTextVisual>(stat, stat + "-icon " + stat + kind, stat + "-text");
    };
    _hpVisual = addStat("-hp");
    _attackVisual = addStat("-atk");
    _amountVisual = addStat("-amount");
}

// An attribute that is absent leaves its part of the card as it was. The icon is the exception, as
// it is set on every call.
void TowerFloorVisual::ReadAttributes(engine::ui::Attributes& attributes) {
    if (const auto state = attributes.Text("state")) SetFloorState(ParseState(*state));
    if (const auto first = attributes.Bool("first")) SetFirst(*first);
    if (const auto affordable = attributes.Bool("affordable")) SetAffordable(*affordable);
    if (const auto floor = attributes.Int("floor")) SetFloor(*floor);
    if (const auto health = attributes.Float("health")) SetHealth(*health);
    if (const auto attack = attributes.Float("attack")) SetAttack(*attack);
    if (const auto amount = attributes.Int("amount")) SetAmount(*amount);
    SetIcon(attributes.Image("icon"));
    if (const auto path = attributes.Text("rewards"))
        SetupRewards(engine::Resources::Require<FloorRewardScriptable>(*path));
}

void TowerFloorVisual::SetFloorState(StateEnum state) {
    _stateEnum = state;
    // Normal has no class of its own but is the absence of both. Both are therefore set on each
    // call, so that a card can go from any state to any other.
    EnableClass("completed", state == StateEnum::Complete);
    EnableClass("locked", state == StateEnum::Locked);
}

void TowerFloorVisual::SetFloor(int floor) {
    // Kept as a number because the label holds only formatted text, and StartClicked has to pass
    // the number on.
    _floor = floor;
    _floorLabel->SetText(StringExtensions::ToReadableFormat(floor));
}

void TowerFloorVisual::SetAmount(int enemies) {
    _amountVisual->Text->SetText(StringExtensions::ToReadableFormat(enemies));
}

void TowerFloorVisual::SetupRewards(const FloorRewardScriptable& rewards) {
    _rewardsContainer->Clear();
    for (const MarketLot& lot : rewards.lots) {
        AddRewardEntry(*_rewardsContainer, "tower-floor-reward", lot.acquiarable->GetSprite(), lot.amount);
    }
}

void TowerFloorVisual::StartClicked() {
    // Calling an empty std::function would throw, so a click before a callback is set does
    // nothing.
    if (_onStartClicked) _onStartClicked(_floor);
}

}  // namespace game
