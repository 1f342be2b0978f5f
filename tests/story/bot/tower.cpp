/*
 * Plays one tower floor from the keeper's window to the return to town. ClimbFloor starts the
 * fight, leaves it to auto-fight, and calls LeaveTower at the end, whether the floor was won or
 * lost.
 */
#include "story/bot/tower.h"

#include "engine/scene/world.h"
#include "story/bot/atlas.h"
#include "story/bot/facts.h"
#include "story/bot/field.h"
#include "story/bot/hands.h"
#include "world/characters/townsfolk.h"
#include "world/tower/new_tower_service.h"

namespace story {

using namespace game;

namespace {

// The limit for each wait for the exit, in the fight and in LeaveTower.
constexpr float LongestFloor = 300;

bool IsInTower() {
    return Scene().find("tower") != std::string::npos;
}

}  // namespace

bool ClimbFloor(Hands& hands, Field& field, const Atlas& atlas) {
    const NewTowerService& tower = *NewTowerService::Instance;
    // Throws instead of answering false, which is kept for a floor that was tried and not won.
    if (!tower.CanEnter()) throw std::logic_error("The day's tickets are used up");
    // Must be read before the fight, as winning shows only in the difference: 7 before and 8 after
    // is a win.
    const int reached = tower.ReachedFloor();
    field.GoToAny(atlas.ScenesWith<TowerNpcController>());
    hands.TalkTo(engine::World::FindFirst<TowerNpcController>()->GetObject(), "TowerWindow/Start");
    hands.Tap("TowerWindow/Start");
    hands.Until("the floor", [] { return IsInTower() && IsWorldInView(); });
    hands.Wait(1);
    hands.SetAutoFight(true);
    hands.Until(
        "the floor's end", [&] { return hands.Game().IsShown("Exit"); }, LongestFloor);
    LeaveTower(hands);
    return tower.ReachedFloor() > reached;
}

void LeaveTower(Hands& hands) {
    if (!IsInTower()) return;
    hands.Until(
        "the way out", [&] { return hands.Game().IsShown("Exit"); }, LongestFloor);
    hands.Wait(1);
    hands.Tap("Exit");
    hands.Until("the town", [] { return !IsInTower(); });
    hands.Game().UntilScene(std::string(Scene()));
}

}  // namespace story
