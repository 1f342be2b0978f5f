#pragma once

#include <vector>

#include "foundation/enums.h"

namespace game {
class MarketLotScriptableObject;
}

namespace story {

class Hands;

/// Whether its prerequisites are met and it is not at its maximum.
bool IsOpen(const game::MarketLotScriptableObject& lot);
/// Spends every talent and profession point: on the way to that class, then on what opens deeper talents.
void SpendPoints(Hands& hands, game::PlayerClass heroClass);

}  // namespace story
