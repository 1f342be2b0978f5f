#pragma once

#include <array>
#include <memory>
#include <tuple>

#include "economy/skills/skill.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;
struct SkillModel;

/// The current hero's three skills. They hold the live values, and the save's records are written before each save.
class PlayerSkillsService : public engine::Service, public engine::Published<PlayerSkillsService> {
public:
    /// The skill's experience or level may have changed.
    static inline engine::Event<SkillName> SkillChanged;

    PlayerSkillsService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats);

    /// The caller has applied any multiplier.
    void AddExpByName(SkillName name, float amount);
    Skill& GetSkillByName(SkillName name) const;
    int GetLevelBySkillName(SkillName name) const;
    template <class T>
    int GetLevelByTypeSkill() const {
        return std::get<T>(_ownedSkills).currentLevel;
    }
    /// Renews the attack that gathering levels give, once whatever feeds it has been applied.
    void UpdateLevelBonuses();

private:
    void Load();
    void SavePrepare();

    PlayerDataStorageService& _storage;
    PlayerStatsCollectionService& _stats;
    std::tuple<CombatSkill, MiningSkill, WoodcuttingSkill> _ownedSkills;
    /// Both by `SkillName`. The records are those of the hero that was loaded last.
    std::array<Skill*, 3> _skills;
    std::array<std::shared_ptr<SkillModel>, 3> _skillModels;
};

}  // namespace game
