#pragma once

#include "playtest/driver.h"
#include "soak/dice.h"

namespace soak {

/// How far a player has come.
enum class Stage { Early, Middle, Late };

/// Starts a new game and grants what a player might have by that stage; the dice choose the class and the goods.
void StartAt(Stage stage, playtest::Driver& game, Dice& dice);

}  // namespace soak
