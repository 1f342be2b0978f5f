/*
 * Turns experience into levels, levels into talent points, and gathering levels into attack. Added
 * experience first climbs every level it pays for, giving rewards on the way, and then announces
 * each climb. After a load the point total is instead recomputed from the level, and the talents
 * are reset if they no longer fit. Subclasses change what a level gives, how talents are reset and
 * which stat bonus follows.
 */
#include "economy/skills/skill.h"

#include "economy/currencies/currency_service.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/assets/resources.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/audio/audio_service.h"
#include "foundation/config/growth_rate.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/hero_service.h"
#include "hero/view/player_character.h"
#include "progression/achievements/event_manager.h"

namespace game {

Skill::Skill(SkillName name, CurrencyType points, EnhancementType talents)
    : _name(name),
      _points(points),
      _talents(talents),
      _growthRateConfig(engine::Resources::Require<GrowthRate>("Config/CharacterLevel")) {}

void Skill::AddExperience(float amount) {
    currentXp += amount;
    CheckIfLevelUp();
}

// Experience beyond a threshold carries over. If level 1 needs 100 and level 2 needs 150, then 270
// experience at level 1 leads to level 3 with 20 left, and two announcements follow that both name
// level 3.
void Skill::CheckIfLevelUp() {
    // All levels are climbed before the first is announced, so that each announcement names the final one.
    int climbed = 0;
    for (; CanLevelUp(); ++climbed) {
        // The threshold depends on the current level, so it must be taken off before the level is
        // raised.
        currentXp -= GetNextLevelExperience();
        ++currentLevel;
        GiveLevelRewards();
    }
    for (; climbed > 0; --climbed) AnnounceLevelUp();
}

bool Skill::CanLevelUp() const {
    // A threshold that takes nothing off the experience would be passed for ever.
    const float needed = GetNextLevelExperience();
    return currentXp >= needed && currentXp - needed < currentXp && currentLevel < std::numeric_limits<int>::max();
}

float Skill::GetNextLevelExperience() const {
    return _growthRateConfig.GetGrowthValue(static_cast<float>(currentLevel));
}

void Skill::RecalculateRewards() {
    // This must agree with `GiveLevelRewards`, which gives one point for each level from 2 to 162:
    // level 1 has earned 0, level 50 has earned 49, and level 200 still has 161.
    const int earned = std::min(MaximumLevelForTalentPoint, currentLevel) - 1;
    const bool totalChanged = CurrencyService::Instance->SetTotal(_points, static_cast<float>(earned));
    // Even with an unchanged total, talents that hold more levels than the points earned are
    // reset.
    if (totalChanged || EnchancementService::Instance->GetTotalLevels(_talents) > earned) ResetTalents();
}

void Skill::GiveLevelRewards() {
    if (currentLevel < MinimumLevelForTalentPoint || currentLevel > MaximumLevelForTalentPoint) return;
    CurrencyService::Instance->Add(_points, TalentPointReward, true);
}

void Skill::ResetTalents() {
    EnchancementService::Instance->RefundEnhancements(_talents);
}

void Skill::AnnounceLevelUp() const {
    HeroService& hero = *HeroService::Instance;
    // The hero may have no view at the moment; the event, the sound and the healing still follow.
    if (PlayerCharacter* view = hero.View()) view->PlayLevelUpAnimation();
    EventManager::TriggerSkillLeveled(_name, currentLevel);
    AudioService::Instance->Play(Clip::LevelUp);
    hero.HealToFull();
}

CombatSkill::CombatSkill() : Skill(SkillName::Combat, CurrencyType::TalentPoint, EnhancementType::TalentTree) {}

void CombatSkill::GiveLevelRewards() {
    // Logged for each level climbed, also for those past the limit that give no point.
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::LevelUp, 1));
    Skill::GiveLevelRewards();
}

void CombatSkill::ResetTalents() {
    // A version this old makes the next scene load reset the talents, and tell the player.
    PlayerDataStorageService::Instance->CurrentHero().talentResetVersion = "0.0.0";
}

// The bonus is the stat's value times the level: 0.5 attack per level at level 12 gives 6.
void GatheringSkill::UpdateLevelBonuses(PlayerStatsCollectionService& stats) {
    const float bonus = stats.GetValue(_attackPerLevel) * static_cast<float>(currentLevel);
    if (bonus <= 0) return;
    // Removing the skill's earlier modifier first keeps repeated calls from adding up. With the
    // skill itself as the source, mining and woodcutting do not remove each other's bonus.
    stats.RemoveAllModifiersFromSource(this);
    stats.AddModifier(Stat::PAtk, StatModifier(bonus, StatModType::Base, this));
}

MiningSkill::MiningSkill()
    : GatheringSkill(SkillName::Mining, CurrencyType::MiningPoint, EnhancementType::MiningProfession, Stat::MiningAtk) {
}

WoodcuttingSkill::WoodcuttingSkill()
    : GatheringSkill(SkillName::Woodcutting, CurrencyType::WoodcuttingPoint, EnhancementType::WoodCuttingProfession,
                     Stat::WoodcuttingAtk) {}

}  // namespace game
