/*
 * Loads the card sets and reports cards without a reward, because CardsService uses the reward of
 * a listed card without a null check.
 */
#include "progression/cards/cards_config.h"

#include "progression/cards/collectable_card.h"

namespace game {

void CardSet::Describe(engine::Fields& fields) {
    fields("cards", cards);
}

void CardSet::Validate(engine::Problems& problems) {
    for (const CollectableCard* card : cards) {
        if (!card->CollectReward()) problems.Add("the card \"" + card->UniqueName() + "\" has no reward");
    }
}

void CardsConfig::Describe(engine::Fields& fields) {
    fields("sets", sets);
}

}  // namespace game
