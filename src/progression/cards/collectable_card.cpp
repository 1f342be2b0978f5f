/*
 * Reads the fields that enemies and gathering nodes share, and falls back to the unique name for
 * display.
 */
#include "progression/cards/collectable_card.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "progression/cards/card_collect_reward.h"

namespace game {

void CollectableCard::Describe(engine::Fields& fields) {
    fields.Required("uniqueName", uniqueName);
    fields("displayName", displayName);
    fields("sprite", sprite);
    fields("cardSprite", cardSprite);
    fields("experience", experience);
    // Optional here, since a card outside the collection needs no reward; CardSet::Validate
    // demands one for listed cards.
    fields("cardCollectReward", cardCollectReward);
}

const std::string& CollectableCard::DisplayName() const {
    return engine::IsBlank(displayName) ? uniqueName : displayName;
}

}  // namespace game
