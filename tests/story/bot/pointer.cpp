/*
 * Turns the target of the DirectionFairy into taps on the screen, and tells whether a lesson
 * blocks other taps; without a target, nothing is tapped and the answer is false.
 */
#include "story/bot/pointer.h"

#include "engine/ui/inspector.h"
#include "engine/ui/panel.h"
#include "progression/tutorial/direction_fairy.h"
#include "story/bot/hands.h"

namespace story {

bool TapPointer(Hands& hands) {
    const std::optional<engine::Rect>& target = game::DirectionFairy::Instance->Target();
    if (!target) return false;
    engine::Vec2 point = target->Center();
    // A target past the side edge is tapped 60 units inside it: on a panel 1000 wide, x 1200
    // becomes 940.
    point.x = engine::Clamp(point.x, 60.f, engine::ui::PanelSize().x - 60);
    hands.Game().TapAt(engine::ui::PanelToScreen(point));
    return true;
}

bool TapHand(Hands& hands) {
    engine::ui::Element* hand = engine::ui::FindShown("Guidance/cursor");
    if (!game::DirectionFairy::Instance->Target() || !hand) return false;
    hands.Game().TapAt(engine::ui::PanelToScreen(hand->WorldRect().Center()));
    return true;
}

bool IsLessonInsisting() {
    return game::DirectionFairy::Instance->Target() && engine::ui::FindShown("Guidance/.blocking");
}

}  // namespace story
