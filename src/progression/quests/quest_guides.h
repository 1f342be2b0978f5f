#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
class TutorialCommand;
}

/// The ways in which a quest's script leads the player.
namespace game::quest_guides {

using Lesson = std::shared_ptr<TutorialCommand>;

/// Each part may be empty.
struct Guide {
    /// On each tick of the open quest, with its progress.
    std::function<void(std::int64_t)> lead{};
    /// On each tick of the finished quest, until it is claimed.
    std::function<void()> finish{};
    /// With whether the main hero has completed the quest.
    std::function<void(bool)> accept{};
};

struct SceneLesson {
    std::string scene;
    Lesson lesson;
};

/// Runs the lesson, and afterwards its completed form.
Guide Teach(Lesson lesson);
/// Runs the lesson, and afterwards points at the reward.
Guide TeachThenClaim(Lesson lesson);
/// Runs the lesson, and afterwards hides the pointer.
Guide Point(Lesson lesson);
/// Runs the lesson of the current scene. Elsewhere, and afterwards, the pointer is hidden.
Guide ByScene(std::vector<SceneLesson> lessons);

Guide OpenFirstPortal();
Guide CraftFirstWeapon();
Guide LevelUpWeapon();
Guide LootSlimes();
Guide FightAutomatically();
Guide SmeltCopper();
Guide TeleportToShore();
Guide MarkMenu();

}  // namespace game::quest_guides
