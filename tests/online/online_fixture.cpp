#include "online/online_fixture.h"

namespace game {

void DismissPopups(playtest::Driver& game) {
    for (int round = 0; round < 5; ++round) {
        game.Wait(0.5f);
        for (const char* button : {".buttonClose", "ButtonClose"}) {
            if (game.IsShown(button)) game.Tap(button);
        }
    }
}

}  // namespace game
