/*
 * Ties the type names written in content to the C++ classes behind them, one entry for each class.
 * The entries are grouped into enemies, characters and scenery, unlock conditions, the tower, and
 * events. The strings are the contract with content: a class can be renamed while its string
 * stays, but a changed string no longer matches content that uses the old one. Registration has to
 * come before content that names these types is loaded.
 */
#include "world/content_types.h"

#include "world/characters/confiner_finder.h"
#include "world/characters/interactable_text.h"
#include "world/characters/opening_conditions.h"
#include "world/characters/parallax_background.h"
#include "world/characters/portal.h"
#include "world/characters/townsfolk.h"
#include "world/characters/unlock_triggers.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"
#include "world/enemies/body_effects.h"
#include "world/enemies/enemy_spawner.h"
#include "world/enemies/healthbar_ui.h"
#include "world/events/anniversary.h"
#include "world/events/easter_attack.h"
#include "world/events/elites.h"
#include "world/events/event_enemies.h"
#include "world/events/event_levels.h"
#include "world/tower/level_controller.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_installer.h"

namespace game {

// A new type needs its header included above and an entry here before content can name it;
// defining the class is not enough.
void RegisterWorldTypes(engine::ContentTypes& types) {
    // The base class is registered itself, so an ordinary enemy can use it directly, without a
    // subclass of its own.
    types.Add<EnemyNpcController>("EnemyNpcController");
    types.Add<EnemySpawner>("EnemySpawner");
    types.Add<HealthbarUI>("HealthbarUI");
    types.Add<CoinFx>("CoinFx");

    types.Add<NpcController>("NpcController");
    types.Add<CraftController>("CraftController");
    // The string repeats the class's spelling, "Contoller", and content has to match it letter for
    // letter.
    types.Add<OpenableNpcContoller>("OpenableNpcContoller");
    types.Add<TowerNpcController>("TowerNpcController");
    types.Add<RiVavorNpcController>("RiVavorNpcController");
    types.Add<EventShopNpcController>("EventShopNpcController");
    types.Add<EasterPortalNpcController>("EasterPortalNpcController");
    types.Add<StashController>("StashController");
    types.Add<SmithingTableNpcController>("SmithingTableNpcController");
    types.Add<HealerController>("HealerController");
    types.Add<VendorController>("VendorController");
    // An asset, not a component, yet registered in the same way. Its `VendorItem` entries need no
    // registration, since they are plain values described as part of the list.
    types.Add<VendorShopList>("VendorShopList");
    types.Add<Portal>("Portal");
    types.Add<InteractableText>("InteractableText");
    // This and the next two are separate types from the similarly named unlock conditions below,
    // so the names are not interchangeable.
    types.Add<CharacterLevelTrigger>("CharacterLevelTrigger");
    types.Add<MobKillTrigger>("MobKillTrigger");
    types.Add<QuestCompletedTrigger>("QuestCompletedTrigger");
    types.Add<ConfinerFinder>("ConfinerFinder");
    types.Add<ParallaxBackground>("ParallaxBackground");

    // The prefix follows the namespace, and the entries of this group are the only ones whose
    // string differs from the bare class name.
    types.Add<unlocks::AchievementAcquiredTrigger>("Unlocks.AchievementAcquiredTrigger");
    types.Add<unlocks::EnhancementAcquiredTrigger>("Unlocks.EnhancementAcquiredTrigger");
    types.Add<unlocks::LevelTrigger>("Unlocks.LevelTrigger");
    types.Add<unlocks::MobKill>("Unlocks.MobKill");
    types.Add<unlocks::QuestTrigger>("Unlocks.QuestTrigger");
    types.Add<unlocks::SceneVisitedTrigger>("Unlocks.SceneVisitedTrigger");
    types.Add<unlocks::TowerLevelTrigger>("Unlocks.TowerLevelTrigger");

    types.Add<TowerLayout>("TowerLayout");
    types.Add<FloorDefinition>("FloorDefinition");
    types.Add<FloorBehavior>("FloorBehavior");
    types.Add<DifficultyProfile>("DifficultyProfile");
    types.Add<TowerRewardsScriptable>("TowerRewardsScriptable");
    types.Add<FloorRewardScriptable>("FloorRewardScriptable");
    types.Add<SceneLayoutConfig>("SceneLayoutConfig");
    types.Add<TowerUpgradesScriptable>("TowerUpgradesScriptable");
    types.Add<TowerEssenceGeneratorConfig>("TowerEssenceGeneratorConfig");
    types.Add<TowerInstaller>("TowerInstaller");
    types.Add<TowerBootstrapper>("TowerBootstrapper");

    types.Add<SeasonalEventConfig>("SeasonalEventConfig");
    types.Add<ChristmasEvent>("ChristmasEvent");
    types.Add<AnniversaryEvent>("AnniversaryEvent");
    types.Add<AnniversaryStatue>("AnniversaryStatue");
    types.Add<GlitchEnemy>("GlitchEnemy");
    // `Elites` and `Elite` are two types whose names differ by a single letter, so a slip in
    // content selects the other one.
    types.Add<Elites>("Elites");
    types.Add<Elite>("Elite");
    types.Add<EliteHealthbarUI>("EliteHealthbarUI");
    types.Add<HarvestGameLevel>("HarvestGameLevel");
    types.Add<HarvestEnemy>("HarvestEnemy");
    types.Add<EasterGameLevel>("EasterGameLevel");
    types.Add<EasterCardEnemy>("EasterCardEnemy");
    types.Add<EasterAttackReceiver>("EasterAttackReceiver");
}

}  // namespace game
