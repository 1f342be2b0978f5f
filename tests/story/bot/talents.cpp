/*
 * Buys talents one level at a time through the talents window until no open one can be afforded.
 * SpendPoints walks the trees in order, SpendIn does the taps in one tree, and NextTalent picks
 * the lot afresh after each purchase, since a new level can open others. The class is read from
 * PlayerClassService again between trees, because learning in the Novice tree can change it.
 */
#include "story/bot/talents.h"

#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "economy/trading/unlock_trigger_base.h"
#include "engine/assets/resources.h"
#include "hero/enhancements/talent_tree.h"
#include "hero/player_class_service.h"
#include "screens/progression/talents/enhancement_shop.h"
#include "story/bot/hands.h"

namespace story {

using namespace game;

namespace {

using Lot = MarketLotScriptableObject;

const Lot* NextTalent(const std::vector<Lot*>& tree, PlayerClass heroClass) {
    std::string classLot = "class_1_" + engine::EnumName(heroClass);
    std::ranges::transform(classLot, classLot.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    // Compared from left to right: a lot that is a prerequisite of another wins over one that is
    // not, even from a lower tier. Then the higher tier wins, and then the lower level, which the
    // minus sign puts first.
    const auto merit = [&](const Lot* lot) {
        const bool opensAnother = std::ranges::any_of(
            tree, [&](const Lot* other) { return std::ranges::count(other->Prerequisites, lot) > 0; });
        return std::tuple(opensAnother, lot->UITreeTier, -LevelOf(*lot));
    };
    std::vector<Lot*> open = tree;
    std::erase_if(open, [&](const Lot* lot) {
        // A lot that blocks others is treated as a choice of class, and only the one named after
        // the wanted class stays in.
        const bool isOtherClass = !lot->BlockingLots.empty() && lot->AssetName() != classLot;
        return isOtherClass || !IsOpen(*lot) || !CanAffordNextLevel(*lot);
    });
    return open.empty() ? nullptr : std::ranges::max(open, {}, merit);
}

void SpendIn(Hands& hands, const std::string& treeName, const std::string& tab, PlayerClass heroClass) {
    const auto& tree = engine::Resources::Require<TalentTreeScriptableObject>("Trees/" + treeName).tree;
    const PlayerClass before = PlayerClassService::Instance->CurrentClass();
    while (const Lot* lot = NextTalent(tree, heroClass)) {
        if (!hands.Game().IsShown("TalentsWindow/Close")) {
            hands.CloseAll();
            hands.Tap("Hud/Talents");
        }
        // The tab is tapped only when the lot is not in view, which is also how the window gets to
        // the right tree after it was opened.
        if (!hands.Game().IsShown("TalentsWindow/" + lot->AssetName())) hands.Tap(tab + "-header");
        const int level = LevelOf(*lot);
        hands.Tap("TalentsWindow/" + lot->AssetName());
        hands.Tap("TalentsWindow/buy-btn");
        // Without this check a purchase that has no effect would be tried forever, as the same lot
        // would be picked again.
        if (LevelOf(*lot) == level) throw playtest::Failure("Cannot learn " + lot->AssetName());
        // A change of class ends the work in this tree, even if points are left. SpendPoints goes
        // on with the tree of the new class.
        if (PlayerClassService::Instance->CurrentClass() != before) return;
    }
}

}  // namespace

// A lot at level 3 of 3 is closed, whatever its prerequisites. One without a trigger needs no
// unlocking.
bool IsOpen(const Lot& lot) {
    return LevelOf(lot) < lot.acquiarable->GetMaxTier() && Trader::CheckPrerequisites(lot) &&
           (!lot.trigger || lot.trigger->IsUnlocked());
}

void SpendPoints(Hands& hands, PlayerClass heroClass) {
    const auto isNovice = [] { return PlayerClassService::Instance->CurrentClass() == PlayerClass::Novice; };
    if (isNovice()) SpendIn(hands, "Novice", "t0-tree", heroClass);
    // Asked a second time because the Novice tree may just have given the hero a class. While it
    // has not, the class and profession trees are left alone.
    if (isNovice()) return;
    SpendIn(hands, engine::EnumName(PlayerClassService::Instance->CurrentClass()), "t1-tree", heroClass);
    SpendIn(hands, "Mining", "p-mining-tree", heroClass);
    SpendIn(hands, "Woodcutting", "p-woodcutting-tree", heroClass);
}

}  // namespace story
