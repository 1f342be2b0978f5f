/*
 * Adds the required card reference that CardsService::Add follows without a null check.
 */
#include "progression/cards/droppable_card.h"

#include "progression/cards/collectable_card.h"

namespace game {

void DroppableCard::Describe(engine::Fields& fields) {
    Item::Describe(fields);
    fields.Required("enemyCard", enemyCard);
}

}  // namespace game
