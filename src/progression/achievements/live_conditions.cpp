/*
 * Answers achievement conditions by reading the game's services at the moment of asking, so the
 * state parameter goes unused. Conditions with a number override GetProgress and pair the current
 * value with the required one through OutOf, while yes-or-no conditions override IsMet. The
 * handlers registered in Bind store nothing: they check whether the event concerns this condition
 * and raise OnUpdated. The services read through Instance must exist by the time a condition is
 * asked.
 */
#include "progression/achievements/live_conditions.h"

#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "foundation/game_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/achievements/condition_tracker.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/enemy_card.h"
#include "progression/contains.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_service.h"

namespace game {

namespace {

using State = AchievementSaveData;

// A float holds whole numbers exactly up to 16,777,216, and larger counts are rounded.
ConditionProgress OutOf(std::int64_t current, int required) {
    return {static_cast<float>(current), static_cast<float>(required)};
}

}  // namespace

void TotalKillsCondition::Describe(engine::Fields& fields) {
    fields("allEnemies", _allEnemies);
    fields("enemy", _enemy);
    fields("amount", _amount);
    // GetProgress and Bind dereference _enemy whenever _allEnemies is off, so one of the two has
    // to be set.
    fields.Check(_allEnemies || _enemy, "it needs an enemy, or allEnemies");
}

ConditionProgress TotalKillsCondition::GetProgress(const State&) const {
    const GameService& game = *GameService::Instance;
    return OutOf(_allEnemies ? game.GetAllKills() : game.GetKills(_enemy->UniqueName()), _amount);
}

void TotalKillsCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(GameService::OnMobKillsChanged, [this](State&, const std::string& name, std::int64_t) {
        // The order matters: with _allEnemies on, _enemy may be null and must not be reached. The
        // new count in the event is ignored, since GetProgress reads it afresh.
        if (_allEnemies || name == _enemy->UniqueName()) OnUpdated.Raise();
    });
}

void LevelCondition::Describe(engine::Fields& fields) {
    fields("skillName", _skillName);
    fields("level", _level);
}

ConditionProgress LevelCondition::GetProgress(const State&) const {
    return OutOf(PlayerSkillsService::Instance->GetLevelBySkillName(_skillName), _level);
}

void LevelCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnSkillLeveled, [this](State&, SkillName skill, int) {
        // The level sent along is not used. The skill only decides whether this condition is
        // concerned.
        if (skill == _skillName) OnUpdated.Raise();
    });
}

void EnhancementCountCondition::Describe(engine::Fields& fields) {
    fields("enhancementType", _enhancementType);
    fields("amount", _amount);
}

ConditionProgress EnhancementCountCondition::GetProgress(const State&) const {
    return OutOf(EnchancementService::Instance->GetTotalLevels(_enhancementType), _amount);
}

void EnhancementCountCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EnchancementService::OnChange, [this](State&, const TradableBase* changed) {
        // The event passes a general tradable, and anything that is not an enhancement gives null
        // here and is ignored.
        const auto* enhancement = dynamic_cast<const EnhancementConfig*>(changed);
        if (enhancement && enhancement->enhancementType == _enhancementType) OnUpdated.Raise();
    });
}

void EquipCondition::Describe(engine::Fields& fields) {
    fields("equipmentType", _equipmentType);
    fields("shouldHaveItem", _shouldHaveItem);
    fields("equipmentList", _equipmentList);
    fields("minEnhancementLevel", _minEnhancementLevel);
}

bool EquipCondition::IsMet(const State&) const {
    const auto worn = PlayerEquipmentService::Instance->Get(_equipmentType);
    // When the slot should be empty, the item list and the minimum level play no part.
    if (!_shouldHaveItem) return !worn;
    // The null test must come first, as the other two read the worn item. An empty list is never
    // met, because nothing is contained in it.
    return worn && Contains(_equipmentList, worn->Item) && worn->EnhancementLevel >= _minEnhancementLevel;
}

void EquipCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnItemEquipped, [this](State&, EquipmentType slot) {
        if (slot == _equipmentType) OnUpdated.Raise();
    });
}

void CardCollectCondition::Describe(engine::Fields& fields) {
    fields("filter", _filter);
    fields("cardsToCheck", _cardsToCheck);
    fields("setsToCheck", _setsToCheck);
    fields("minTier", _minTier);
}

std::vector<CollectableCard*> CardCollectCondition::ListedCards() const {
    // Both callers deal with Any before asking for the list, so whatever is not CardList is
    // treated as SetList here.
    if (_filter == CardFilterType::CardList) return _cardsToCheck;
    std::vector<CollectableCard*> cards;
    // A card that is in two sets appears twice, which changes neither the all_of test nor
    // Contains.
    for (const CardSet* set : _setsToCheck) cards.insert(cards.end(), set->cards.begin(), set->cards.end());
    return cards;
}

bool CardCollectCondition::IsMet(const State&) const {
    const CardsService& cards = *CardsService::Instance;
    if (_filter == CardFilterType::Any) {
        // One entry at the minimum tier is enough, and with no entries the answer is no.
        return std::ranges::any_of(cards.Tiers(), [this](const auto& entry) { return entry.second >= _minTier; });
    }
    // Each listed card must reach the tier: with a minimum of 2, tiers 3, 2 and 1 fail. An empty
    // list passes, as all_of holds when there is nothing to test.
    return std::ranges::all_of(ListedCards(), [&](const auto* card) { return cards.GetTier(*card) >= _minTier; });
}

void CardCollectCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(EventManager::OnCardTierUpdated, [this](State&, const CollectableCard* card, int) {
        // Testing for Any first spares building the list, which would not hold the cards that
        // filter is about.
        if (_filter == CardFilterType::Any || Contains(ListedCards(), card)) OnUpdated.Raise();
    });
}

void PetOwnCondition::Describe(engine::Fields& fields) {
    fields("petAmount", _petAmount);
    fields("minPetLevel", _minPetLevel);
}

ConditionProgress PetOwnCondition::GetProgress(const State&) const {
    return OutOf(PetService::Instance->CountMetPets(_minPetLevel), _petAmount);
}

void PetOwnCondition::Bind(ConditionTracker& tracker) {
    // No filter is applied, since a change to any pet may alter how many reach the minimum level.
    tracker.Listen(Pet::OnPetUpdated, [this](State&, Pet&) { OnUpdated.Raise(); });
}

void TowerFloorCondition::Describe(engine::Fields& fields) {
    fields("floor", _floor);
}

ConditionProgress TowerFloorCondition::GetProgress(const State&) const {
    // Progress is the last completed floor itself, so floor 7 against a required 10 shows as 7 of
    // 10.
    return OutOf(PlayerDataStorageService::Instance->Model().Tower.lastCompletedFloor, _floor);
}

void TowerFloorCondition::Bind(ConditionTracker& tracker) {
    // The win arrives as a signal and not as an event, so this subscribes on the bus directly,
    // passing the tracker's address, and the handler gets no state.
    engine::SignalBus::Instance->Subscribe<TowerWonSignal>(&tracker, [this] { OnUpdated.Raise(); });
}

void SceneVisitedCondition::Describe(engine::Fields& fields) {
    fields.Required("sceneName", _sceneName);
}

bool SceneVisitedCondition::IsMet(const State&) const {
    const auto& heroes = PlayerDataStorageService::Instance->Model().Heroes.Heroes;
    // Only the first hero in the list is asked. The empty test must come first, because front on
    // an empty vector is undefined.
    return !heroes.empty() && heroes.front()->Progress.HasVisited(_sceneName);
}

}  // namespace game
