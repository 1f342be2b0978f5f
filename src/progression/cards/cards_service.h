#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class CardsConfig;
class CollectableCard;
class DroppableCard;
class PlayerDataStorageService;

/// The account's card collection: the copies of each card, the tier they reach and the stat bonus of that tier.
class CardsService : public engine::Service, public engine::Published<CardsService> {
public:
    static constexpr int NoTier = -1;

    CardsService(const CardsConfig& config, PlayerDataStorageService& storage);

    void Add(const DroppableCard& item, float amount);
    /// Brings the card's tier and bonus in line with its count, and answers the tier.
    int CheckTier(CollectableCard& card);

    /// From 0 to 3, or `NoTier`.
    int GetTier(const CollectableCard& card) const;
    /// The copies missing for the next tier; -1 at the top tier, and for a card that was never collected.
    float GetRemainingCards(const CollectableCard& card) const;
    float GetCollectedCards(const CollectableCard& card) const;
    float TotalCards() const;
    /// Null when no set holds such a card.
    CollectableCard* GetCardByName(const std::string& uniqueName) const;
    /// The tiers reached, by unique name.
    const engine::OrderedMap<std::string, int>& Tiers() const { return _tiers; }

    /// Hands the whole collection to the collection screen.
    void ShowCollection() const;

private:
    void Load();
    void UpdateTier(CollectableCard& card, int tier);
    engine::OrderedMap<std::string, float>& Counts() const;

    const CardsConfig& _config;
    PlayerDataStorageService& _storage;
    engine::OrderedMap<std::string, int> _tiers;
};

}  // namespace game
