#include "foundation/config/game_config.h"

namespace game {

void GameConfig::Describe(engine::Fields& f) {
    f("isDebug", isDebug);
    f("skipTutorial", skipTutorial);
    f("isRewardCollected", isRewardCollected);
    f("isAutoLootOn", isAutoLootOn);
    f("isCompensated", isCompensated);
}

}  // namespace game
