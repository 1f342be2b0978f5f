#pragma once

#include <string>

namespace game {

/// What the title screen tells the player when the disk is too full for the game to keep the account's records.
struct DiskFull {
    static constexpr char Title[] = "The disk is full";

    static std::string Advice(const std::string& dataFolder) {
        return "Free some space on the disk that holds " + dataFolder +
               ", then start the game again. Your progress is safe.";
    }
};

}  // namespace game
