/*
 * Maps the C++ types of quests, tutorial, achievements, cards, pets, bonfire and heroes to the
 * names under which content refers to them. A single function does it with one call for each type,
 * and it keeps no state of its own: the result lives in the `ContentTypes` object that the caller
 * passes in. The template argument picks the class and the string is its name in content. The
 * blocks follow the folders of the includes above, so a new type needs both its header there and a
 * line in the matching block.
 */
#include "progression/content_types.h"

#include "progression/achievements/achievement.h"
#include "progression/achievements/challenge_conditions.h"
#include "progression/achievements/composite_conditions.h"
#include "progression/achievements/counting_conditions.h"
#include "progression/achievements/live_conditions.h"
#include "progression/bonfire/anniversary_bonuses.h"
#include "progression/bonfire/bonfire_burn_animator.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/bonfire/bonus_kinds.h"
#include "progression/bonfire/chill_debuff.h"
#include "progression/cards/card_collect_reward.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/droppable_card.h"
#include "progression/cards/enemy_card.h"
#include "progression/cards/gathering_config.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/daily_rewards_config.h"
#include "progression/pets/perks.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_egg_npc.h"
#include "progression/pets/pet_movement.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_view.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "progression/quests/daily_quests_config.h"
#include "progression/quests/kill_trigger.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"
#include "progression/tutorial/cursor_ui.h"
#include "progression/tutorial/direction_fairy.h"
#include "progression/tutorial/fairy_receiver.h"

namespace game {

// Each name is a string literal beside the class, not derived from it. Renaming a class in C++
// therefore leaves the content name as it was, while editing the string changes what content has
// to write. Here the two are spelled alike in each line, which lets a search for the class find
// its uses in content too.
void RegisterProgressionTypes(engine::ContentTypes& types) {
    types.Add<QuestConfig>("QuestConfig");
    types.Add<QuestDatabase>("QuestDatabase");
    types.Add<ListDailyQuestsConfig>("ListDailyQuestsConfig");
    types.Add<DailyQuestsRewardConfig>("DailyQuestsRewardConfig");
    types.Add<KillTrigger>("KillTrigger");
    types.Add<DirectionFairy>("DirectionFairy");
    types.Add<CursorUI>("CursorUI");
    types.Add<FairyReceiver>("FairyReceiver");

    // Each kind of condition is registered under its own name, the combining ones included, so a
    // new condition class can be named by content only after it gets its own line here.
    types.Add<Achievement>("Achievement");
    types.Add<AchievementConfig>("AchievementConfig");
    types.Add<AndCondition>("AndCondition");
    types.Add<OrCondition>("OrCondition");
    types.Add<NotCondition>("NotCondition");
    types.Add<MobKillCondition>("MobKillCondition");
    types.Add<TotalKillsCondition>("TotalKillsCondition");
    types.Add<KillBossWithoutArmorCondition>("KillBossWithoutArmorCondition");
    types.Add<LevelCondition>("LevelCondition");
    types.Add<SmeltedBarsCondition>("SmeltedBarsCondition");
    types.Add<SpendTradableCondition>("SpendTradableCondition");
    types.Add<DamageDealtCondition>("DamageDealtCondition");
    types.Add<DieCondition>("DieCondition");
    types.Add<PlayTimeCondition>("PlayTimeCondition");
    types.Add<OfflineTimeCollected>("OfflineTimeCollected");
    types.Add<CustomCounterCondition>("CustomCounterCondition");
    types.Add<CustomTriggerByValueCondition>("CustomTriggerByValueCondition");
    types.Add<EnhanceResultCondition>("EnhanceResultCondition");
    types.Add<EnhancementCountCondition>("EnhancementCountCondition");
    types.Add<EquipCondition>("EquipCondition");
    types.Add<CardCollectCondition>("CardCollectCondition");
    types.Add<PetOwnCondition>("PetOwnCondition");
    types.Add<TowerFloorCondition>("TowerFloorCondition");
    types.Add<SceneVisitedCondition>("SceneVisitedCondition");
    types.Add<ZoneOrderCondition>("ZoneOrderCondition");

    // `GatheringConfig` derives from `CollectableCard`, which has no line here: content names the
    // concrete kind of card. `EnemyCardDatabase` is the database in which the heroes window looks
    // up the enemy that a hero fights.
    types.Add<EnemyCard>("EnemyCard");
    types.Add<GatheringConfig>("GatheringConfig");
    types.Add<CardCollectReward>("CardCollectReward");
    types.Add<CardSet>("CardSet");
    types.Add<CardsConfig>("CardsConfig");
    types.Add<DroppableCard>("DroppableCard");
    types.Add<EnemyCardDatabase>("EnemyCardDatabase");

    // Several of these types, such as `PetGlitch` and `PetSkinDatabase`, have no include of the
    // same name above and arrive through another header. An include that seems to serve nothing
    // may still be what declares them.
    types.Add<PetConfig>("PetConfig");
    types.Add<PetScriptable>("PetScriptable");
    types.Add<PetStatsScriptable>("PetStatsScriptable");
    types.Add<PetSkinScriptable>("PetSkinScriptable");
    types.Add<PetPerkCombinationScriptable>("PetPerkCombinationScriptable");
    types.Add<TierStatScriptable>("TierStatScriptable");
    types.Add<AllTiersStatConfig>("AllTiersStatConfig");
    types.Add<BreederPricesScriptable>("BreederPricesScriptable");
    types.Add<PetDatabase>("PetDatabase");
    types.Add<PetSkinDatabase>("PetSkinDatabase");
    types.Add<PetPerkDatabase>("PetPerkDatabase");
    types.Add<AutoPickupPerk>("AutoPickupPerk");
    types.Add<BonusExpPerk>("BonusExpPerk");
    types.Add<FasterItemPickupPerk>("FasterItemPickupPerk");
    types.Add<IncreaseMovementSpeedPerk>("IncreaseMovementSpeedPerk");
    types.Add<PetView>("PetView");
    types.Add<PetMovement>("PetMovement");
    types.Add<PetGlitch>("PetGlitch");
    types.Add<PetEggNpc>("PetEggNpc");

    // The bonuses are separate types rather than settings of a single one, so each has its own
    // name for content to choose.
    types.Add<BonfireConfig>("BonfireConfig");
    types.Add<EnableAshBonus>("EnableAshBonus");
    types.Add<RemoveChillBonus>("RemoveChillBonus");
    types.Add<StatBoostBonus>("StatBoostBonus");
    types.Add<StatInHeatedZonesBonus>("StatInHeatedZonesBonus");
    types.Add<ChillDebuff>("ChillDebuff");
    types.Add<AnniversaryBonuses>("AnniversaryBonuses");
    types.Add<BonfireBurnAnimator>("BonfireBurnAnimator");

    // `AlternativeCharactersConfig` is declared in its service's header, which is why a service
    // header is included here. The service is not registered; it receives the config by reference
    // in its constructor. `BaseMtx` is absent because `Apply` and `Reset` are pure virtual, so
    // only its concrete kinds can be created.
    types.Add<AlternativeCharactersConfig>("AlternativeCharactersConfig");
    types.Add<MtxConfig>("MtxConfig");
    types.Add<SkinMtx>("SkinMtx");
    types.Add<WingsMtx>("WingsMtx");
    types.Add<DailyRewardsConfig>("DailyRewardsConfig");
}

}  // namespace game
