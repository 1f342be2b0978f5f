/*
 * Keeps the bonfire burning and spends resources at it. Each task first has Supplies gather what
 * it costs and only then calls Open, which travels to the fire and brings up its window, because
 * the taps that follow need that window on screen. Upgrades and sacrifices share EarnCheapest and
 * differ in where their lots come from and how their buttons are named.
 */
#include "story/bot/hearth.h"

#include "economy/items/item.h"
#include "economy/trading/market_lot.h"
#include "engine/assets/resources.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/enhancements/talent_tree.h"
#include "playtest/sight.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/bonfire/bonfire_service.h"
#include "screens/progression/talents/enhancement_shop.h"
#include "story/bot/facts.h"
#include "story/bot/field.h"
#include "story/bot/hands.h"
#include "story/bot/supplies.h"
#include "story/bot/talents.h"

namespace story {

using namespace game;
using engine::Resources;

namespace {

constexpr char FrozenTown[] = "2.0";
constexpr float LowFuel = 600, PlentyOfFuel = 3000;

BonfireFuelBurner& Burner() {
    return BonfireService::Instance->Burner();
}

}  // namespace

void Hearth::Open(const std::string& pane) {
    _field.GoTo(FrozenTown);
    _hands.CloseAll();
    _hands.TalkTo(*playtest::ObjectsNamed("Bonfire").at(0), "BonfireWindow");
    // An empty name keeps the pane that the window opens with.
    if (!pane.empty()) _hands.Tap("BonfireWindow/.tabs/@" + pane);
}

void Hearth::Light() {
    for (const ItemDetail& kindling : BonfireService::Instance->Config().requiredItems) {
        _supplies.Obtain(*kindling.Item, kindling.Amount);
    }
    Open("");
    _hands.Tap("lit-btn");
}

bool Hearth::NeedsFuel() const {
    // A fire that was never lit does not count. A rate of zero means that a lit one is no longer
    // burning, whatever fuel is left.
    return BonfireService::Instance->Lit() && (Burner().Fuel() < LowFuel || Burner().Rate() == 0);
}

void Hearth::Feed() {
    // Ironwood burns best, but grows in the cold: a fire that is out is started with something else.
    const bool isWarm = Burner().Fuel() > LowFuel / 2 && Burner().Rate() > 0;
    const Item& coal = Resources::Require<Item>("Items/Coal");
    const Item& wood = Resources::Require<Item>(isWarm ? "Items/IronwoodLog" : "Items/OakLog");
    // Coal is used only if the bag already holds more than 600 worth of it; it is not fetched. At
    // 50 per piece, 13 pieces are enough and 12 are not.
    const Item& fuel = static_cast<float>(Held(coal) * coal.FuelAmount) > LowFuel ? coal : wood;
    const float wanted = isWarm ? PlentyOfFuel : LowFuel;
    // Rounded up, so the amount is not missed by a fraction: 600 at 90 per log takes 7 logs.
    if (&fuel == &wood) _supplies.Obtain(wood, engine::CeilToInt(wanted / static_cast<float>(wood.FuelAmount)));
    Open("fire");
    // Its rows are in the order of the bag.
    std::vector<Stack> rows = Bag();
    std::erase_if(rows, [](const Stack& stack) { return !stack->Item->Burnable; });
    // The button's index counts burnable stacks only. With a sword, oak and coal in the bag, coal
    // is number 1.
    _hands.Tap(".fuel-button[" + std::to_string(std::ranges::find(rows, FindInBag(fuel)) - rows.begin()) + "]");
    _hands.Tap("values/=60%");
}

const Hearth::Lot& Hearth::EarnCheapest(std::vector<Lot*> lots) {
    std::erase_if(lots, [](const Lot* lot) { return !IsOpen(*lot); });
    const auto price = [](const Lot* lot) { return lot->CurrentPrice(LevelOf(*lot)); };
    // At least one lot must be open, as the minimum of an empty list is undefined. The lots are
    // assets, so the reference outlives the local list.
    const Lot& lot = *std::ranges::min(lots, {}, [&](const Lot* each) { return Total(price(each)); });
    _supplies.Obtain(price(&lot));
    return lot;
}

void Hearth::BuyUpgrade() {
    const Lot& lot = EarnCheapest(Resources::Require<TalentTreeScriptableObject>("Trees/Ash").tree);
    Open("ash-shop");
    _hands.Tap("BonfireWindow/" + lot.AssetName());
    _hands.Tap("buy-btn");
}

void Hearth::Sacrifice() {
    std::vector<Lot*> lots = Resources::LoadAll<Lot>("Lots");
    std::erase_if(lots, [](const Lot* lot) {
        // The cast throws if a lot sells anything but an enhancement.
        return dynamic_cast<const EnhancementConfig&>(*lot->acquiarable).enhancementType != EnhancementType::Sacrifice;
    });
    const Lot& lot = EarnCheapest(lots);
    Open("sacrifice");
    // The button carries the asset's name after its first underscore, so "a_b_c" becomes "b_c". A
    // name without one is used whole.
    _hands.Tap("circle/" + lot.AssetName().substr(lot.AssetName().find('_') + 1));
    _hands.Tap("buy-btn");
}

bool Hearth::HasUseFor(const Item& item) const {
    return item.AssetName() == "Soul" || item.AssetName() == "IronwoodLog";
}

}  // namespace story
