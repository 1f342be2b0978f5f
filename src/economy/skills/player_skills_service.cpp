/*
 * Holds the live level and experience of the three skills and keeps them in step with the current
 * hero's saved records. Loading copies records into skills, and the storage's prepare event copies
 * them back. Changes in between touch only the skills, so a record may lag behind until the next
 * save.
 */
#include "economy/skills/player_skills_service.h"

#include <algorithm>

#include "foundation/save/player_data_storage_service.h"
#include "progression/achievements/event_manager.h"

namespace game {

namespace {

// Finds the shared pointer that owns the record, so that the service can keep the record alive by
// itself. `GetSkillModel` must return an element of `skillModels`, since the search result is
// dereferenced directly.
std::shared_ptr<SkillModel> RecordOf(HeroModel& hero, SkillName skill) {
    const SkillModel* record = &hero.GetSkillModel(skill);
    return *std::ranges::find(hero.skillModels, record, &std::shared_ptr<SkillModel>::get);
}

}  // namespace

// The order of the pointers must match the numbers of `SkillName`, which `GetSkillByName` uses as
// the index.
PlayerSkillsService::PlayerSkillsService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats)
    : _storage(storage),
      _stats(stats),
      _skills{&std::get<CombatSkill>(_ownedSkills), &std::get<MiningSkill>(_ownedSkills),
              &std::get<WoodcuttingSkill>(_ownedSkills)} {
    storage.Loaded.Subscribe(this, &PlayerSkillsService::Load);
    storage.SavePrepare.Subscribe(this, &PlayerSkillsService::SavePrepare);
    EventManager::OnSkillLeveled.Subscribe(
        this, [this](SkillName name, int) { GetSkillByName(name).UpdateLevelBonuses(_stats); });
}

void PlayerSkillsService::AddExpByName(SkillName name, float amount) {
    GetSkillByName(name).AddExperience(amount);
    SkillChanged.Raise(name);
}

Skill& PlayerSkillsService::GetSkillByName(SkillName name) const {
    return *_skills.at(static_cast<std::size_t>(name));
}

int PlayerSkillsService::GetLevelBySkillName(SkillName name) const {
    // A name beyond the three skills reads as level 0 here, whereas `GetSkillByName` would throw.
    return static_cast<std::size_t>(name) < _skills.size() ? GetSkillByName(name).currentLevel : 0;
}

void PlayerSkillsService::UpdateLevelBonuses() {
    for (Skill* skill : _skills) skill->UpdateLevelBonuses(_stats);
}

void PlayerSkillsService::Load() {
    // A hero switch loads without saving first, which would lose what the last hero earned since the last save.
    SavePrepare();
    // Every skill is read before anyone is told, since a listener may save.
    for (std::size_t i = 0; i < _skills.size(); ++i) {
        // From here on `SavePrepare` writes this skill to the new hero's record, which is why the
        // old hero's values had to be written first.
        _skillModels[i] = RecordOf(_storage.CurrentHero(), _skills[i]->Name());
        _skills[i]->currentXp = _skillModels[i]->currentXp;
        _skills[i]->currentLevel = _skillModels[i]->currentLevel;
    }
    for (Skill* skill : _skills) {
        skill->UpdateLevelBonuses(_stats);
        skill->RecalculateRewards();
        SkillChanged.Raise(skill->Name());
    }
}

void PlayerSkillsService::SavePrepare() {
    for (std::size_t i = 0; i < _skills.size(); ++i) {
        // There are no records before the first load, so there is nothing to write to.
        if (!_skillModels[i]) continue;
        _skillModels[i]->currentXp = _skills[i]->currentXp;
        _skillModels[i]->currentLevel = _skills[i]->currentLevel;
    }
}

}  // namespace game
