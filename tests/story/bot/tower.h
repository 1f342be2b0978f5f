#pragma once

namespace story {

class Atlas;
class Field;
class Hands;

/// Goes to the tower's keeper and tries the next floor. Answers whether it was won.
bool ClimbFloor(Hands& hands, Field& field, const Atlas& atlas);
/// Takes the way out, if the hero is in the tower.
void LeaveTower(Hands& hands);

}  // namespace story
