#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

// Each of these opens the portal or character on its own object.
namespace game {

class EnemyCard;
enum class QuestsNames;

/// Opens at a Combat level. It looks only when the scene starts.
class CharacterLevelTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int levelToOpen = 0;

private:
    void Start() override;
};

/// Opens a portal after a number of kills of one enemy, and counts them down over it.
class MobKillTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int mobKillsToOpen = 0;
    EnemyCard* enemy = nullptr;
    /// Only shows the count, and leaves the opening to another condition.
    bool dontOpenOnCondition = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Evaluate(const std::string& uniqueName, std::int64_t kills);
};

/// Opens when a story quest is claimed, or when no active quest leads to it any more.
class QuestCompletedTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    QuestsNames quest{};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool IsStillAhead() const;
};

}  // namespace game
