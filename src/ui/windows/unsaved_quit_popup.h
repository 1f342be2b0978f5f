#pragma once

#include "engine/scene/component.h"
#include "foundation/save/save_problem.h"

namespace game {

/// Asks, through the `Popup` on its object, before the game quits with progress that the device could not keep, and
/// lets the player stay and play on while the game tries again. A second request to quit meanwhile quits. Progress that
/// is on the device but not online is told once, as the game quits, so that the player does not believe it online.
/// Once asked, the game waits for the answer, whatever the saves do meanwhile.
class UnsavedQuitPopup : public engine::Component {
private:
    void Start() override;
    void OnWantsToQuit(bool& mayQuit);
    void QuitAnyway();
    void Stay();
    void Ask(const SaveNews& news);

    SaveNews _asked;
    bool _asking = false, _quitAnyway = false, _triedAgain = false, _toldOfCloud = false;
    /// The runtime's count when the question went up.
    int _requestsWhenAsked = 0;
};

}  // namespace game
