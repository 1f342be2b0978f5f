/*
 * Names the two pop-up handles for field description and makes their object outlive scene changes.
 */
#include "foundation/scenes/didori_links.h"

#include "ports/popup.h"

namespace game {

void DidoriLinks::Describe(engine::Fields& fields) {
    fields("talentResetPopup", talentResetPopup);
    fields("resetPopup", resetPopup);
}

void DidoriLinks::Awake() {
    GetObject().KeepAcrossScenes();
}

}  // namespace game
