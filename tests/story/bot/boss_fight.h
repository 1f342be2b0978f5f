#pragma once

namespace story {

class Hands;

/// Fights the boss of this scene as an attentive person would: out of whatever is marked on the ground a moment after
/// it shows, at the weak point when there is one, and with a potion when health runs low.
/// Answers the lowest share of health that the hero came down to.
float FightBoss(Hands& hands);

}  // namespace story
