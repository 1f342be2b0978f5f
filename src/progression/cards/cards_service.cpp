/*
 * Keeps each card's tier and stat bonus in step with the copy counts, which live in the save. Add
 * raises a count and Load walks all of them; both go through CheckTier, which compares the
 * computed tier with the remembered one and calls UpdateTier on a difference. The remembered tiers
 * are not saved but rebuilt on every load.
 */
#include "progression/cards/cards_service.h"

#include "economy/stats/stats_manager.h"
#include "foundation/save/player_data_storage_service.h"
#include "ports/cards_screen.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/card_collect_reward.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/collectable_card.h"
#include "progression/cards/droppable_card.h"

namespace game {

CardsService::CardsService(const CardsConfig& config, PlayerDataStorageService& storage)
    : _config(config), _storage(storage) {
    storage.Loaded.Subscribe(this, &CardsService::Load);
}

engine::OrderedMap<std::string, float>& CardsService::Counts() const {
    return _storage.Model().Currency.cards;
}

void CardsService::Add(const DroppableCard& item, float amount) {
    CollectableCard& card = *item.enemyCard;
    // The count grows even for a card that stands in no set; such a card just stays at NoTier.
    Counts()[card.UniqueName()] += amount;
    const int tier = CheckTier(card);
    if (ICardsScreen::Instance) ICardsScreen::Instance->UpdateCard(card, tier);
}

int CardsService::CheckTier(CollectableCard& card) {
    const int tier = GetTier(card);
    // A card missing from the map counts as NoTier, so copies below the first threshold cause no
    // event and no modifier.
    if (tier != _tiers.GetOr(card.UniqueName(), NoTier)) UpdateTier(card, tier);
    return tier;
}

void CardsService::UpdateTier(CollectableCard& card, int tier) {
    _tiers[card.UniqueName()] = tier;
    EventManager::TriggerCardTierUpdated(&card, tier);

    const ModifierSource source("card" + card.UniqueName());
    const StatModification& reward = card.CollectReward()->reward;
    // The old tier's modifier goes first, or the bonuses of successive tiers would pile up. The
    // source is built from the unique name, so it is the same on each call.
    StatsManager::RemoveAllModifiersFromSource(reward.Stat, source);
    // Tier 0 is read at level 1, and tier 3 at level 4.
    StatsManager::AddModifier(reward, source, tier + 1);
}

int CardsService::GetTier(const CollectableCard& card) const {
    const float* count = Counts().Find(card.UniqueName());
    const CollectableCard* listed = GetCardByName(card.UniqueName());
    // The thresholds come from the card listed in a set under this name, not from the argument.
    return count && listed ? listed->CollectReward()->GetTier(*count) : NoTier;
}

float CardsService::GetRemainingCards(const CollectableCard& card) const {
    const float* count = Counts().Find(card.UniqueName());
    const CollectableCard* listed = GetCardByName(card.UniqueName());
    // A card that stands in no set gives -1 too.
    return count && listed ? listed->CollectReward()->UntilNextTier(*count) : -1;
}

float CardsService::GetCollectedCards(const CollectableCard& card) const {
    return Counts().GetOr(card.UniqueName());
}

float CardsService::TotalCards() const {
    float total = 0;
    // Includes the copies of cards that no set lists.
    for (const auto& [name, count] : Counts()) total += count;
    return total;
}

CollectableCard* CardsService::GetCardByName(const std::string& uniqueName) const {
    for (const CardSet* set : _config.sets) {
        for (CollectableCard* card : set->cards) {
            if (card->UniqueName() == uniqueName) return card;
        }
    }
    return nullptr;
}

void CardsService::Load() {
    // With the map empty, each saved card at tier 0 or above goes through UpdateTier again, even
    // if its tier is the same as before.
    _tiers.Clear();
    for (const auto& [name, count] : Counts()) {
        if (CollectableCard* card = GetCardByName(name)) CheckTier(*card);
    }
    ShowCollection();
}

void CardsService::ShowCollection() const {
    if (!ICardsScreen::Instance) return;
    std::vector<ICardsScreen::SetTiers> sets;
    for (const CardSet* set : _config.sets) {
        ICardsScreen::SetTiers& tiers = sets.emplace_back();
        for (CollectableCard* card : set->cards) tiers[card] = _tiers.GetOr(card->UniqueName(), NoTier);
    }
    ICardsScreen::Instance->Initialize(sets);
}

}  // namespace game
