#pragma once

#include "playtest/driver.h"

namespace bench {

/// The real game with a late-game mage, who fights by itself with all its spells in the zone with the most going on.
class BusyZone {
public:
    static constexpr char Scene[] = "2.3";

    BusyZone();
    /// Travels to the zone and lets the fight get under way.
    void Enter();

    playtest::Driver game;
};

}  // namespace bench
