#pragma once

#include <filesystem>

#include "playtest/driver.h"

namespace bench {

/// A folder of its own, removed with it.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

/// The real game on a late-game save: a mage who has played the story to its end, fighting by itself with all its
/// spells in the zone with the most going on. Each instance plays on a copy of that save.
class BusyZone {
public:
    static constexpr char Scene[] = "2.3";

    /// Plays the save that all instances copy, unless that is done. A measure of memory calls it first, so that the
    /// peak is the zone's and not the story's.
    static void PlayLateGame();

    BusyZone();
    /// Travels to the zone and lets the fight get under way.
    void Enter();

private:
    ScratchFolder _data;

public:
    playtest::Driver game;
};

}  // namespace bench
