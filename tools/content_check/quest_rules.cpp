/*
 * Turns quest assets into access rules: what has to hold before a quest can be claimed, and what
 * claiming it opens up. AddQuest links a quest to its successor through the Offered fact, then has
 * WaysToGoal list, by the quest's subject, the alternative ways to its goal, and adds one rule per
 * way. An active quest without a way gets no such rule, so nothing here meets the demand that it
 * can be finished. Daily quests are offered without a predecessor.
 */
#include <algorithm>

#include "content_check/access_rules.h"
#include "content_check/survey.h"
#include "economy/enhancing/enhance_config.h"
#include "economy/items/equippable_item.h"
#include "economy/items/hero_items.h"
#include "foundation/config/configs.h"
#include "foundation/enums.h"
#include "foundation/quests_names.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/cards/enemy_card.h"
#include "progression/quests/daily_quests_config.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_scripts.h"

namespace content_check {

using namespace game;
namespace subjects = quest_subjects;

namespace {

/// For each subject that a quest can have: the ways to meet its goal, any one of which will do.
class WaysToGoal {
public:
    using Ways = std::vector<Needs>;

    explicit WaysToGoal(const QuestConfig& quest) : _quest(quest) {}

    // The scene rules grant this progress, where a KillTrigger names the quest.
    Ways operator()(subjects::Counted) const { return {Needs{facts::ProgressOf(*_quest.Name())}}; }
    // One way that needs nothing. An empty list would mean the opposite, that there is no way.
    Ways operator()(subjects::Play) const { return {Needs{}}; }
    Ways operator()(const subjects::Scene& scene) const { return {Needs{facts::InScene(scene.name)}}; }
    Ways operator()(subjects::Tower) const { return {Needs{facts::TowerFloor(_quest.goal)}}; }
    Ways operator()(subjects::Bonfire) const { return {Needs{facts::LitBonfire}}; }
    Ways operator()(subjects::Timeskip) const {
        return AnyOf<TimeskipItem>([](const TimeskipItem&) { return true; });
    }
    Ways operator()(const subjects::AnyItem& wanted) const {
        return AnyOf<Item>([&](const Item& item) { return std::ranges::count(wanted.guids, item.guid) > 0; });
    }
    Ways operator()(const subjects::Enemy& wanted) const {
        return AnyOf<EnemyCard>([&](const EnemyCard& card) { return card.uniqueName == wanted.uniqueName; });
    }
    Ways operator()(subjects::Equipment wanted) const {
        return AnyOf<EquippableItem>([&](const EquippableItem& item) { return item.equipmentType == wanted.slot; });
    }

    // The goal is held against the levels of the matching enhancements added up, though a way
    // names just one of them. With a goal of 10 and two matches of maxLevel 4 and 5 the sum is 9,
    // and no way is returned.
    Ways operator()(const subjects::Enhancement& wanted) const {
        int levels = 0;
        const Ways ways = AnyOf<EnhancementConfig>([&](const EnhancementConfig& config) {
            const bool named = wanted.name.empty() || config.enchancementName == wanted.name;
            if (!named || config.enhancementType != wanted.type) return false;
            levels += config.maxLevel;
            return true;
        });
        return levels >= _quest.goal ? ways : Ways{};
    }

    Ways operator()(subjects::EnhancedWeapon) const {
        Ways ways;
        for (const auto* item : All<UpgradableItem>()) {
            const EnhanceConfig& config = *item->enhanceConfig;
            if (item->equipmentType != EquipmentType::Weapon1 || config.maxLevel < _quest.goal) continue;
            // When no stone is required, the item itself is named twice, which adds no further
            // need. In that case upgradeItem is not read.
            ways.push_back({facts::Of(*item), facts::Of(config.requireEnhanceStone ? *config.upgradeItem
                                                                                   : static_cast<const Item&>(*item))});
        }
        return ways;
    }

private:
    template <class T, class Test>
    static Ways AnyOf(Test fits) {
        Ways ways;
        for (const T* asset : All<T>()) {
            if (fits(*asset)) ways.push_back({facts::Of(*asset)});
        }
        return ways;
    }

    const QuestConfig& _quest;
};

// The rule that offers a quest and the rule that waits for the offer both build the fact here, so
// that their wording agrees.
Fact Offered(const QuestConfig& quest) {
    return "whatever leads to " + quest.QuestName;
}

void AddQuest(AccessRules& rules, const QuestConfig& quest) {
    const Fact claimed = facts::Of(quest);
    if (quest.Name() == QuestsNames::Q0killboars) rules.Allow(Offered(quest));
    if (quest.nextQuest) rules.Allow(Offered(*quest.nextQuest), {claimed});
    rules.Allow(facts::Claimed(*quest.Name()), {claimed});
    // An inactive quest counts as claimed once it is offered, so the chain behind it is not cut.
    // Its goal, rewards and demand are skipped.
    if (quest.inactive) return rules.Allow(claimed, {Offered(quest)});

    for (const Needs& way : std::visit(WaysToGoal(quest), SubjectOf(*quest.Name()))) {
        rules.Allow(claimed, Needs{Offered(quest)} + way);
    }
    rules.Give(quest.rewards, {claimed});
    rules.Demand(claimed, ProblemIn(quest, "it cannot be finished"));
}

}  // namespace

void AddQuestRules(AccessRules& rules) {
    for (const auto* quest : All<QuestConfig>()) AddQuest(rules, *quest);

    Needs allDailies;
    for (const auto* quest : Config<ListDailyQuestsConfig>().dailyQuests) {
        rules.Allow(Offered(*quest));
        allDailies.push_back(facts::Of(*quest));
    }
    // Stands after the loop because a chest needs the complete list of dailies, the first chest as
    // much as the last.
    for (const ChapterReward& chest : Config<DailyQuestsRewardConfig>().rewards) rules.Give(chest.rewards, allDailies);
}

}  // namespace content_check
