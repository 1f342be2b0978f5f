/*
 * Fills the preview panels from the rewards of a lot. The skin and pet panels both listen to
 * `IapBundleElement::OnSelected`, and each sorts the rewards by type to decide whether the lot
 * concerns it. A character preview needs two things, a lot and a character, which arrive
 * separately and in either order; `Dress` runs after each and acts once both are there. The
 * supporter panel doesn't listen to the event: its lot is handed over by the shop window.
 */
#include "screens/items/gem_shop/bundle_previews.h"

#include "economy/items/pet_items.h"
#include "economy/stats/stat_text_utilities.h"
#include "engine/ui/graphics.h"
#include "hero/view/skin_demo_controller.h"
#include "online/store/iap_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "screens/items/gem_shop/bundle_contents.h"
#include "screens/items/gem_shop/iap_bundle_element.h"

namespace game::skin_bundles {

using engine::ui::Element;
using engine::ui::Label;

namespace {

constexpr int ShownPetTier = 5;
constexpr int ShownPetLevel = 50;
constexpr int SupporterSkins = 3;

// Pairs the key of a button in the panel with the pose that it calls. `CharacterPreview` requires
// a button for each row, so a new row needs a matching element in every layout that is used with
// it.
constexpr std::pair<const char*, void (SkinDemoController::*)()> WeaponButtons[] = {
    {"sword", &SkinDemoController::SetSword},    {"longsword", &SkinDemoController::SetLongsword},
    {"bow", &SkinDemoController::SetBow},        {"staff", &SkinDemoController::SetStaff},
    {"unarmed", &SkinDemoController::SetEmpty},  {"axe", &SkinDemoController::SetAxe},
    {"pickaxe", &SkinDemoController::SetPickaxe}};

// Keeps the lot's order, which matters where a skin is picked by index. Rewards of another type
// fail the cast and are left out, so the result may be empty.
template <class T>
std::vector<T*> RewardsOfKind(const IAPLot& lot) {
    std::vector<T*> found;
    for (const MarketLot& reward : lot.rewards) {
        if (auto* tradable = dynamic_cast<T*>(reward.acquiarable)) found.push_back(tradable);
    }
    return found;
}

void ShowOffer(Element& panel, const IAPLot& lot, const std::string& price) {
    panel.Require<Label>("name")->SetText(lot.description);
    panel.Require("buy-btn")->Require<Label>()->SetText(price);
    ShowBundleContents(panel.Q("contents"), ToGrant(lot.rewards));
}

// The panel is hidden at once, without waiting for the outcome of the purchase.
void Buy(Element& panel, const IAPLot& lot) {
    IAPService::InitiatePurchase(lot.productId);
    panel.SetVisible(false);
}

}  // namespace

CharacterPreview::CharacterPreview(Element& panel) : _root(panel) {
    for (const auto& [name, pose] : WeaponButtons) {
        _root.Require(name)->OnClick(this, [this, pose = pose] {
            // The character comes and goes with the pane while the button stays, so the handle is
            // tested at each click.
            if (_skinDemoController) std::invoke(pose, *_skinDemoController);
        });
    }
    _root.SetVisible(false);
}

void CharacterPreview::SetCharacter(SkinDemoController& character) {
    _skinDemoController = &character;
    _root.Require<engine::ui::WorldView>()->SetTarget(&character.GetObject());
    Dress();
}

bool CharacterPreview::SelectLot(const IAPLot& lot) {
    // Tested before anything is changed: a pet lot leaves the panel and the remembered lot as they
    // were.
    if (RewardsOfKind<SkinMtx>(lot).empty()) return false;
    _root.SetVisible(true);
    _lot = &lot;
    Dress();
    return true;
}

void CharacterPreview::Dress() {
    // The lot is kept when the character is destroyed, so a new character is dressed in the last
    // selection without another click.
    if (!_lot || !_skinDemoController) return;
    _skinDemoController->SetSkins(RewardsOfKind<SkinMtx>(*_lot));
    _skinDemoController->SetWings(RewardsOfKind<WingsMtx>(*_lot));
    _skinDemoController->SelectSkin(0);
    _skinDemoController->PlayIdle();
}

SkinInfo::SkinInfo(Element& panel) : CharacterPreview(panel) {
    // `_lot` is set by the same call that makes the panel visible, so it is not null by the time
    // this button can be clicked.
    _root.Require("buy-btn")->OnClick(this, [this] { Buy(_root, *_lot); });
    IapBundleElement::OnSelected.Subscribe(this, &SkinInfo::OnBundleSelected);
}

void SkinInfo::OnBundleSelected(const IAPLot& lot, const std::string& price) {
    if (SelectLot(lot)) ShowOffer(_root, lot, price);
}

SupporterPackInfo::SupporterPackInfo(Element& panel) : CharacterPreview(panel) {
    for (int index = 0; index < SupporterSkins; ++index) {
        // The keys count from one and the skins from zero: "skin1" selects skin 0, "skin3" skin 2.
        _root.Require("skin" + std::to_string(index + 1))->OnClick(this, [this, index] {
            if (_skinDemoController) _skinDemoController->SelectSkin(index);
        });
    }
}

PetStat::PetStat(std::string_view name, std::string_view value) : Element("pet-stat") {
    Add<Label>(name);
    Add<Label>(value, "number text-gain");
}

PetInfo::PetInfo(Element& panel) : _root(panel) {
    _root.Require("buy-btn")->OnClick(this, [this] { Buy(_root, *_lot); });
    _root.SetVisible(false);
    IapBundleElement::OnSelected.Subscribe(this, &PetInfo::OnBundleSelected);
}

void PetInfo::OnBundleSelected(const IAPLot& lot, const std::string& price) {
    const auto eggs = RewardsOfKind<PetUnlockItem>(lot);
    if (eggs.empty()) return;
    _root.SetVisible(true);
    _lot = &lot;
    _root.Require("icon")->SetImage(lot.icon);
    ShowOffer(_root, lot, price);
    Element* stats = _root.Require("stats");
    stats->Clear();
    // The stats come from the first egg alone, even if the lot holds several.
    for (const TierStatScriptable* stat : eggs.front()->unlockable->stats) {
        const StatModification grown = stat->GetStatForTierAndLevel(ShownPetTier, ShownPetLevel);
        stats->Add<PetStat>(grown.Stat.GetDescription(), StatTextUtilities::ReadableValue(grown, ShownPetLevel));
    }
}

}  // namespace game::skin_bundles
