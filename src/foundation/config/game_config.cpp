/*
 * Ties each switch to the key that content sets it by; the defaults are all off.
 */
#include "foundation/config/game_config.h"

namespace game {

void GameConfig::Describe(engine::Fields& fields) {
    fields("isDebug", isDebug);
    fields("skipTutorial", skipTutorial);
    fields("isRewardCollected", isRewardCollected);
    fields("isAutoLootOn", isAutoLootOn);
    fields("isCompensated", isCompensated);
}

}  // namespace game
