/*
 * Links each pane to its navbar tab and the shared HUD button; InitComponents must run before
 * Notify, which uses the navbar and panes found there.
 */
#include "screens/progression/collection/claim_pane.h"

#include "ports/hud.h"
#include "ui/elements/navbar.h"

namespace game {

void ClaimPane::InitComponents(Navbar& navbar) {
    _navbar = &navbar;
    _panes = navbar.QAll<ClaimPane>();
    _list = Require("quests");
}

void ClaimPane::Notify(bool waiting) {
    _waiting = waiting;
    _navbar->Notify(_tabKey, waiting);
    if (!IHud::Instance) return;
    IHud::Instance->ShowNotification(BarButton::VazezOzu, std::ranges::any_of(_panes, &ClaimPane::_waiting));
}

}  // namespace game
