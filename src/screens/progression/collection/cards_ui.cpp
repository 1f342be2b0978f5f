/*
 * Runs the collection window. CustomAwake must come first, since it finds the elements and creates
 * the two visuals that the other methods use unchecked. Initialize fills the grid and UpdateCard
 * reframes one card; both can lead to Select, as a click does, which starts one routine for the
 * big card and one for its loot. Flipping the luck switch stores the choice and reruns the loot
 * routine alone.
 */
#include "screens/progression/collection/cards_ui.h"

#include "economy/loot/loot_drop.h"
#include "economy/stats/stat_text_utilities.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/preferences.h"
#include "progression/cards/card_collect_reward.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/collectable_card.h"
#include "progression/pets/pet_service.h"
#include "screens/items/gem_shop_link.h"
#include "screens/progression/collection/achievements_ui.h"
#include "screens/progression/collection/daily_quests_ui.h"
#include "screens/progression/pets/pets_ui.h"
#include "ui/elements/navbar.h"

namespace game {
namespace {

constexpr char MfPreference[] = "MfInCardsEnabled";

std::string BonusText(const CollectableCard& card, int tier) {
    const StatModification& reward = card.CollectReward()->reward;
    // Tiers count from 0 but the reward is read one step higher, so tier 0 passes 1 and tier 3
    // passes 4.
    return StatTextUtilities::ReadableValue(reward, tier + 1) + " " + reward.Stat.GetDescription();
}

}  // namespace

void CardsUI::CustomAwake() {
    Awake();
    _cardStorage = Root->Require("card-storage");
    _bigCardVisual.emplace(*Root->Require("mob-info"));
    // The switch starts on only if exactly 1 is stored, which is what MfSwitchChanged writes for
    // it.
    _dropTableVisual.emplace(*Root->Require("loot-info"), engine::Preferences::GetInt(MfPreference) == 1);
    _navbar = Root->Require<Navbar>();
    _navbar->Init();
    _achievementsUI = Root->Require<AchievementsUI>();
    _achievementsUI->InitComponents(*_navbar);
    Root->Require<DailyQuestsUI>()->InitComponents(*_navbar);
    Root->Require<PetsUI>()->InitComponents(*_navbar);
}

void CardsUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    Root->Require<PetsUI>()->BuyPetsButton()->OnClick(this, [] { OpenGemShop("pet-store"); });
    _dropTableVisual->MfSwitchChanged.Subscribe(this, &CardsUI::MfSwitchChanged);
}

void CardsUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    _achievementsUI->Refresh();
    Root->Require<PetsUI>()->Refresh();
    // Decided anew at each opening, so pets unlocked since the last one open the tab.
    _navbar->Lock("pets", !PetService::Instance->HaveUnlockedPets());
    _navbar->SelectPane(DailyQuestsUI::TabKey);
}

void CardsUI::LateUpdate() {
    _achievementsUI->LateUpdate();
}

void CardsUI::Initialize(const std::vector<SetTiers>& sets) {
    _cardStorage->Clear();
    const CollectableCard* firstCollected = nullptr;
    for (const SetTiers& set : sets) {
        engine::ui::Element* container = _cardStorage->Add("card-container");
        for (const auto& [card, tier] : set) {
            // The capture copies the pointer, so the handler does not depend on the loop's
            // variables. The card itself must outlive its visual.
            container->Add<SmallCardVisual>(*card, tier)->OnClick(this, [this, card = card] { Select(*card); });
            // The first card in set order with tier 0 or higher is opened at the end; with none
            // collected, nothing is selected here.
            if (!firstCollected && tier >= 0) firstCollected = card;
        }
    }
    if (firstCollected) Select(*firstCollected);
}

void CardsUI::UpdateCard(CollectableCard& card, int tier) {
    auto* smallCard = _cardStorage->Q<SmallCardVisual>(engine::ui::ByKey(card.UniqueName()));
    // A card that is not in the grid is neither reframed nor selected.
    if (!smallCard) return;
    smallCard->SetTier(tier);
    Select(card);
}

void CardsUI::Select(const CollectableCard& card) {
    _selectedCard = &card;
    const int tier = CardsService::Instance->GetTier(card);
    if (tier < 0) return;
    // Drops reveals still waiting for the end of their frame, so that of two quick selections only
    // the later one is drawn.
    StopAllRoutines();
    PlayClickSound();
    StartRoutine(RevealCard(&card, tier));
    StartRoutine(RevealLoot());
}

void CardsUI::MfSwitchChanged(bool enabled) {
    engine::Preferences::SetInt(MfPreference, enabled ? 1 : 0);
    if (_selectedCard) StartRoutine(RevealLoot());
}

engine::Routine CardsUI::RevealCard(const CollectableCard* card, int tier) {
    _bigCardVisual->Root.RemoveClass("show");
    // The old figures lose their class first and are replaced after the wait, so the change of
    // contents comes before the class is played again.
    co_await engine::EndOfFrame();
    const CardsService& cards = *CardsService::Instance;
    _bigCardVisual->Show(*card, tier, BonusText(*card, tier), cards.GetCollectedCards(*card),
                         cards.GetRemainingCards(*card));
    _bigCardVisual->Root.ReplayClass("show");
}

engine::Routine CardsUI::RevealLoot() {
    _dropTableVisual->Root.RemoveClass("show");
    co_await engine::EndOfFrame();
    // With the switch off all three stats count as 0, so the hero adds nothing to the chances.
    const auto luck = [this](Stat stat) {
        return _dropTableVisual->ShowsMf() ? PlayerStatsCollectionService::Instance->GetValue(stat) : 0;
    };
    engine::OrderedMap<Item*, double> drops;
    // A card without a table gets an empty list, yet its gold and experience are still shown.
    if (const LootDrop* table = _selectedCard->Drop()) {
        drops =
            table->GetDropChances(luck(Stat::MagicFind), luck(Stat::MiningMultiLoot), luck(Stat::WoodcuttingMultiLoot));
    }
    _dropTableVisual->Set(drops, _selectedCard->Gold(), _selectedCard->Experience());
    _dropTableVisual->Root.ReplayClass("show");
}

}  // namespace game
