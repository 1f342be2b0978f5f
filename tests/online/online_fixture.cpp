/*
 * Taps away the windows that greet a player in six rounds, half a second apart, so that one which
 * opens after another closes is still caught.
 */
#include "online/online_fixture.h"

#include "ui/framework/rewards_ui.h"

namespace game {

void DismissPopups(playtest::Driver& game) {
    for (int round = 0; round < 6; ++round) {
        game.Wait(0.5f);
        for (const char* button : {".buttonClose", "ButtonClose"}) {
            if (RewardsUI::Instance->IsActive()) {
                game.TapAt({640, 600});
            } else if (game.IsShown(button)) {
                game.Tap(button);
            }
        }
    }
}

}  // namespace game
