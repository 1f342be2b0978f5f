/*
 * Constructs the game's services, handing each what it needs through its constructor. One helper
 * constructs a service in the container and another finds an earlier one there, so the container
 * is the state that the install steps share. The platform comes first, then the configs and the
 * player's storage, which many later services take, and after them the hero, scene flow,
 * possessions, activities, world and interface. Nothing is initialized here: `App` does that on
 * the container once the bindings are made, so a constructor must not count on an initialized
 * service.
 */
#include "app/project_installer.h"

#include "economy/currencies/currency_config.h"
#include "economy/currencies/currency_service.h"
#include "economy/enhancing/enhance_station_service.h"
#include "economy/gathering/gathering_service.h"
#include "economy/guid_index.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_manager.h"
#include "economy/production/production_config.h"
#include "economy/production/production_service.h"
#include "economy/production/smeltery_service.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/shops/gem_shop_config.h"
#include "economy/shops/gem_shop_services.h"
#include "economy/shops/purchasing_service.h"
#include "economy/shops/vendor_service.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/base_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/analytics_strategies.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/analytics/facebook_sdk_service.h"
#include "foundation/analytics/special_events_service.h"
#include "foundation/app_signal_emitter_service.h"
#include "foundation/config/app_settings.h"
#include "foundation/config/configs.h"
#include "foundation/config/database_registry.h"
#include "foundation/config/game_config.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/game_service.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/file_data_handler.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/scenes/didori_links.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/time/daily_reset_service.h"
#include "foundation/time/ntp_time_service.h"
#include "hero/effects/status_effect_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/hero_service.h"
#include "hero/movement/path_finder_service.h"
#include "hero/movement/target_arrow_service.h"
#include "hero/movement/target_control_service.h"
#include "hero/player_class_service.h"
#include "hero/spells/spell_service.h"
#include "hero/talent_reset_service.h"
#include "hero/view/post_effects.h"
#include "online/links.h"
#include "online/login/game_loader_service.h"
#include "online/login/playfab_service.h"
#include "online/login/unity_game_services.h"
#include "online/presence/net_player_cash_service.h"
#include "online/presence/photon_service.h"
#include "online/presence/player_by_scene_presenter.h"
#include "online/prompts/offer_database.h"
#include "online/prompts/ui_offer_service.h"
#include "online/store/gem_sale.h"
#include "online/store/iap_service.h"
#include "online/store/redeemable_coupons_service.h"
#include "platform/platform_services.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_service.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/bonfire/enemy_on_kill_rewarder_service.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/cards_service.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/daily_rewards_config.h"
#include "progression/heroes/daily_rewards_service.h"
#include "progression/heroes/mtx_service.h"
#include "progression/heroes/notification_flags_model.h"
#include "progression/offline/account_offline_progress_service.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_service.h"
#include "progression/quests/daily_quests_config.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quests_service.h"
#include "screens/progression/tower/tower_presenters.h"
#include "ui/elements/floating_combat_text.h"
#include "ui/framework/ui_service.h"
#include "world/events/anniversary_progress_service.h"
#include "world/events/easter_event_service.h"
#include "world/tower/floor_generation.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_essence_generator_service.h"

namespace game {

// Stores its arguments and constructs nothing yet. The container is held by reference and has to
// outlive this object, which `App` uses as a temporary that is gone once the bindings are made.
ProjectInstaller::ProjectInstaller(engine::Container& services, std::string serverUrl, bool builtInServer,
                                   bool syncTime)
    : _services(services), _serverUrl(std::move(serverUrl)), _builtInServer(builtInServer), _syncTime(syncTime) {}

// Passes the arguments on as they came, lvalues as lvalues and temporaries as temporaries. The
// returned reference lets a method give a new service straight to the next constructor without
// looking it up.
template <class T, class... Args>
T& ProjectInstaller::Add(Args&&... args) {
    return _services.Add<T>(std::forward<Args>(args)...);
}

// Turns a wrong order into an error that names the missing type, before a constructor can receive
// a null reference. If `InstallHero` ran ahead of `InstallPersistence`, its first line would throw
// here, because `PlayerDataStorageService` would not be found.
template <class T>
T& ProjectInstaller::Get() const {
    T* service = _services.Find<T>();
    if (!service) throw std::logic_error(SimpleTypeName(typeid(T)) + " is needed before it is constructed");
    return *service;
}

// Each step leans on earlier ones. Persistence takes the platform services, the hero takes the
// storage, scene flow takes `PlayfabService` from persistence, possessions take the hero and the
// stats, activities take the skills from possessions, the world takes the currencies from the hero
// step, and the interface takes `NetPlayerCashService` from scene flow. Moving a call up past what
// it needs makes `Get` throw at start.
void ProjectInstaller::InstallBindings() {
    InstallPlatform();
    InstallPersistence();
    InstallHero();
    InstallSceneFlow();
    InstallPossessions();
    InstallActivities();
    InstallWorld();
    InstallUI();
}

// Reads the app settings after `App` has laid the player's settings.json over them, so values from
// that file count here as well.
void ProjectInstaller::InstallPlatform() {
    platform::PlatformSettings settings;
    settings.dataFolder = engine::Runtime::Instance->DataFolder();
    // After a failed start of the embedded server this is an address that nothing is meant to ask,
    // since the start sequence does not run then.
    settings.serverUrl = _serverUrl;
    settings.installedVersion = engine::Runtime::Instance->AppVersion();
    // The function itself is handed over, not called, so the platform layer can open the page
    // without knowing the game's links.
    settings.openStorePage = links::OpenStorePage;
    settings.latestVersion = AppSettings::Instance->latestVersion;
    // The settings have to be complete by this line. What follows takes its parts of the platform
    // from the result.
    auto& outside = Add<platform::PlatformServices>(settings);

    Add<CrashReporting>(outside.Crashes());
    auto& analytics = Add<AnalyticsSystem>();
    // Each strategy wraps a different part of the platform, while callers log an event once,
    // through `AnalyticsSystem`.
    analytics.AddStrategy(std::make_unique<FirebaseAnalyticsStrategy>(outside.Analytics()));
    analytics.AddStrategy(std::make_unique<FacebookAnalyticsStrategy>(outside.Social()));
    analytics.AddStrategy(
        std::make_unique<AdjustAnalyticsStrategy>(outside.Attribution(), AppSettings::Instance->attributionToken));
    Add<FacebookSDKService>(outside.Social());

    Add<AppSignalEmitterService>();
    Add<DatabaseRegistry>();
    Add<ScenePortalCache>();
    Add<DidoriService>();
}

// Loads the configs that the save refers to, then builds the storage from the bottom up: clock and
// file handlers first, since the storage takes them in its constructor.
void ProjectInstaller::InstallPersistence() {
    auto& outside = Get<platform::PlatformServices>();
    const AppSettings& settings = *AppSettings::Instance;
    const std::string& dataFolder = engine::Runtime::Instance->DataFolder();
    const auto& sceneLists = Config<ScenesWithoutSaveConfig>();

    // Loading these publishes them, and the save's records find their assets through them while they are read.
    // A broken asset has to stop the start here: met in the save, it would pass for a damaged file.
    Config<ItemsConfig>().Rebuild();
    Config<LootDropConfig>().Rebuild();

    // The result is not used; the call is made for the loading alone.
    Config<StatusEffectConfig>();

    // Gets the same URL as the platform settings, so both speak of one server.
    Add<PlayfabService>(outside.Backend(), settings.titleId, _serverUrl);
    Add<UnityGameServices>(outside.Games(), outside.Identity(), settings.environment);

    // The storage needs a clock in either case, so without `_syncTime` the service is still
    // constructed, with an empty server name in place of the configured one.
    auto& clock = Add<NtpTimeService>(outside.Time(), _syncTime ? settings.timeServer : "", settings.timeServerPort);
    auto& files = Add<DataFileHandlerService>(dataFolder);
    auto& otherStores = Add<FileDataHandler>(dataFolder, outside.Files());
    // Takes everything made just above it, and is in turn needed by the state and event services
    // below and by every later install step.
    auto& storage = Add<PlayerDataStorageService>(clock, files, otherStores, sceneLists, _builtInServer);
    Add<GameStateContextService>(storage);
    Add<SavingService>(sceneLists);
    Add<SpecialEventsService>(storage);
}

// Constructs the stats collections first, then what builds on them, and ends with the class
// service, which needs the enhancements.
void ProjectInstaller::InstallHero() {
    auto& storage = Get<PlayerDataStorageService>();

    // Their `Loaded` handlers run in this order: the stats are reset before anything is applied to them.
    Add<PlayerStatsCollectionService>(engine::Resources::Require<BaseStatsCollection>("Configs/PlayerDefaultStats"),
                                      storage);
    Add<AccountStatsCollectionService>();
    Add<EventStatsCollectionService>();
    Add<CurrencyService>(Config<CurrencyConfig>(), storage);
    Add<PlayerEquipmentService>(storage);

    Add<PostEffectService>();
    Add<PostEffectController>();
    auto& arrow = Add<TargetArrowService>(engine::Resources::Load<engine::Prefab>("Prefabs/Hero/TargetArrow"));
    auto& hero = Add<HeroService>(storage, Get<PlayerStatsCollectionService>());
    // Comes after the arrow and the hero because it takes both.
    Add<TargetControlService>(Config<engine::InputActionAsset>(), arrow, hero);
    auto& enhancements = Add<EnchancementService>(storage, Get<CurrencyService>());
    // `SavingService` comes from the persistence step; the enhancements were made on the line
    // before.
    Add<PlayerClassService>(Get<SavingService>(), storage, enhancements);
}

void ProjectInstaller::InstallSceneFlow() {
    auto& storage = Get<PlayerDataStorageService>();

    // Construction order is handler order, so any `Loaded` handlers of offline progress and quests
    // run before those of `GameService`. Reordering these lines changes behaviour even where no
    // constructor complains.
    Add<OfflineProgressService>(storage);
    Add<QuestsService>(storage);

    Add<GameService>(storage, Config<GameConfig>(), Config<ScenesWithoutSaveConfig>());

    auto& outside = Get<platform::PlatformServices>();
    // Brings together the platform's rooms and backend with the account service and the storage,
    // so it cannot move ahead of persistence.
    Add<PhotonService>(outside.Rooms(), outside.Backend(), Get<PlayfabService>(), storage,
                       Config<ScenesWithoutSaveConfig>(), AppSettings::Instance->roomApplicationId);
    // Shares the platform's rooms with `PhotonService`, and is itself taken by
    // `PlayerByScenePresenter` in the last step.
    Add<NetPlayerCashService>(outside.Rooms(), storage,
                              engine::Resources::Require<engine::Prefab>("Prefabs/Hero/Player"));

    Add<PositionerService>(storage);

    Add<PathFinderService>();
}

// Relies on the hero and the player's stats from `InstallHero`, and leaves behind the skills that
// `InstallActivities` looks up.
void ProjectInstaller::InstallPossessions() {
    auto& storage = Get<PlayerDataStorageService>();

    Add<SpellService>(storage, Get<HeroService>());

    Add<AlternativeCharactersService>(storage, Config<AlternativeCharactersConfig>());
    Add<MtxService>(Config<MtxConfig>(), storage);
    Add<AccountOfflineProgressService>(storage);
    Add<PetService>(Config<PetConfig>(), storage);
    Add<CardsService>(Config<CardsConfig>(), storage);

    // The two shops read one config, which holds both the upgrade sections and the grocery lots.
    Add<UpgradeShopService>(Config<GemShopConfig>(), storage);
    Add<GroceryStoreService>(Config<GemShopConfig>(), storage);
    Add<PlayerSkillsService>(storage, Get<PlayerStatsCollectionService>());
    // Has to come before the enhance station, which works on this same inventory.
    auto& inventory = Add<PlayerInventoryService>(storage);
    Add<EnhanceStationService>(inventory, storage);
    Add<StashService>(storage);
    Add<LootManager>();
}

void ProjectInstaller::InstallActivities() {
    auto& storage = Get<PlayerDataStorageService>();
    // Goes first in this step, so any handlers it has run ahead of those of the daily quests and
    // daily rewards below.
    Add<DailyResetService>(storage);

    Add<DailyGemCardService>(Config<DailyGemCardConfig>(), storage);
    Add<VendorService>(storage);
    // Takes the account's stats collection, while gathering and status effects below take the
    // player's; the two are separate services.
    Add<PurchasingService>(Get<AccountStatsCollectionService>(), storage);
    // The smeltery is built on this service and so follows it.
    auto& production = Add<ProductionService>(Config<ProductionConfig>(), storage);
    Add<SmelteryService>(production, storage);
    // Made in `InstallPossessions`; event loot and gathering both take this one object, so they
    // see the same skills.
    auto& skills = Get<PlayerSkillsService>();
    Add<EventLootService>(storage, Config<SeasonalEventListConfig>(), skills);
    Add<GatheringService>(Get<PlayerEquipmentService>(), skills, Get<PlayerStatsCollectionService>());

    Add<StatusEffectService>(storage, Get<PlayerStatsCollectionService>());
    // Needs the class service from the hero step as well as its own config.
    Add<TalentResetService>(storage, Config<TalentResetConfig>(), Get<PlayerClassService>());

    Add<DailyQuestsService>(Config<ListDailyQuestsConfig>(), Config<DailyQuestsRewardConfig>(), storage);
    Add<AchievementService>(storage, Config<AchievementConfig>());
    Add<NotificationFlagsModel>();
    Add<DailyRewardsService>(storage, Config<DailyRewardsConfig>());
    Add<BonfireService>(storage, Config<BonfireConfig>());
    Add<EnemyOnKillRewarderService>();
}

// Sets up the seasonal events, then the tower: its layout, floor factory, scene loader and scene
// selector first, the tower service made from them next, and the presenters last.
void ProjectInstaller::InstallWorld() {
    auto& storage = Get<PlayerDataStorageService>();
    auto& currency = Get<CurrencyService>();
    Add<EasterEventService>(currency, storage);
    Add<AnniversaryProgressService>(storage);

    // One layout goes to the floor factory, the tower service and the floor presenter, so that
    // what is shown agrees with what is played.
    const auto& layout = Config<TowerLayout>();
    auto& floorFactory = Add<DefaultFloorFactory>(layout);
    auto& sceneLoader = Add<TowerSceneLoader>();
    auto& sceneSelector = Add<RandomSceneLayoutSelector>(Config<SceneLayoutConfig>());
    auto& tower = Add<NewTowerService>(floorFactory, sceneSelector, sceneLoader, storage, layout);
    // Named because its presenter below takes it, together with the same type of config.
    auto& essence = Add<TowerEssenceGeneratorService>(storage, Config<TowerEssenceGeneratorConfig>(), currency);
    // Takes the same floor factory as the tower service, not one of its own.
    Add<TowerFloorPresenter>(storage, floorFactory, tower, layout);
    Add<TowerEssencePresenter>(storage, essence, Config<TowerEssenceGeneratorConfig>());
    Add<TowerUpgradesPresenter>(storage, Config<TowerUpgradesScriptable>());
}

// Comes last because it ties together services from several earlier steps: the platform, the
// storage, the account and the other players.
void ProjectInstaller::InstallUI() {
    Add<UIService>();
    Add<FloatingCombatText>();

    auto& outside = Get<platform::PlatformServices>();
    auto& storage = Get<PlayerDataStorageService>();
    Add<RedeemableCouponsService>(outside.Backend());
    Add<IAPService>(Config<GemSaleConfig>(), Config<IAPConfig>(), storage, outside.Store());
    Add<UiOfferService>(storage, Config<OfferDatabase>());
    // Combines the platform's rooms with the player service that scene flow built on those same
    // rooms.
    Add<PlayerByScenePresenter>(outside.Rooms(), Get<NetPlayerCashService>());
    // Constructing the loader does not call its `Init`; `SceneInstaller` does that later, in the
    // "_init" scene, and leaves it out when there is a start problem.
    Add<GameLoaderService>(Get<PlayfabService>(), storage, Get<UnityGameServices>());
}

}  // namespace game
