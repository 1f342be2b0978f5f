/*
 * Holds the event and parameter names that the game's code compares and sends, so that no caller
 * spells one by hand. The log and the back-end strategies choose how to treat an event by these
 * texts, and look parameters up by name and type. The spelling follows no single style, so copy a
 * text exactly and never derive it from its constant.
 */
#pragma once

// The names that the analytics back ends know. They are a contract, so none may change.

namespace game::EventNames {

inline constexpr char FireBaseInitError[] = "fire_base_init_error";
inline constexpr char AppOpen[] = "app_open";
inline constexpr char AppSuspend[] = "app_suspend";
inline constexpr char AppClosed[] = "app_close";
// Reaches Firebase as "level_start", and is held back from Facebook as a frequent event.
inline constexpr char SceneVisited[] = "scene_visited";
inline constexpr char LevelUp[] = "level_up";
inline constexpr char TowerFloorStart[] = "infinite_tower_start";
inline constexpr char TowerFloorSuccess[] = "infinite_tower_success";
// Unlike the start and the success of a floor, a failure is not among the frequent events, so
// Facebook gets it too.
inline constexpr char TowerFloorFail[] = "infinite_tower_fail";
// The one name that AnalyticsSystem::Log treats apart: these events can be held back and merged.
inline constexpr char MonsterKill[] = "kills";
inline constexpr char PlayerDead[] = "death";
inline constexpr char EnhancementAcquired[] = "enhancement_acquired";
inline constexpr char AcquirableBought[] = "acquirable_bought";
inline constexpr char ItemCrafted[] = "item_crafted";
inline constexpr char AdImpression[] = "ad_impression";
inline constexpr char StartSequenceError[] = "startSequenceError";
inline constexpr char FirestoreChecked[] = "firestoreChecked";
inline constexpr char IAPurchaseInitiated[] = "IAP_Initiated";
inline constexpr char IAPInitializationFailed[] = "IAP_Initialization_Failed";
inline constexpr char IAPurchaseFailed[] = "IAP_Failed";
// Decides the purchase path: Facebook logs a purchase instead of a plain event, and Adjust reacts
// to this name only.
inline constexpr char IAPPurchaseSuccessful[] = "IAP_Successful";
inline constexpr char GemsAdded[] = "gemsAdded";
inline constexpr char ReviewQuestionAsked[] = "review_question_asked";
inline constexpr char ReviewQuestionYes[] = "review_question_yes";
inline constexpr char ReviewQuestionNo[] = "review_question_no";
inline constexpr char BannerShown[] = "banner_shown";
inline constexpr char BannerClosed[] = "banner_closed";
inline constexpr char BannerClicked[] = "banner_clicked";
inline constexpr char TestNewDataModel[] = "test_new_data_model";

}  // namespace game::EventNames

namespace game::ParameterNames {

inline constexpr char LevelName[] = "level_name";
inline constexpr char PlayerLevel[] = "level";
inline constexpr char MiningLevel[] = "level_mining";
inline constexpr char WoodcuttingLevel[] = "level_woodcutting";
inline constexpr char TowerFloor[] = "infinite_tower_floor";
// Read as a std::string. Kills without it are batched together under an empty name.
inline constexpr char MonsterName[] = "mob_name";
// Read as a std::int64_t. A kill without it is sent at once and never starts or joins a batch.
inline constexpr char TotalMonsterKillCount[] = "kill_count";
inline constexpr char AcquirableName[] = "acquirable_name";
inline constexpr char AcquirableType[] = "acquirable_type";
inline constexpr char AcquirableCount[] = "acquirable_count";
inline constexpr char EnhancementCurrentLevel[] = "enhancement_current_level";
inline constexpr char ItemName[] = "item_name";
inline constexpr char AdPlatform[] = "ad_platform";
inline constexpr char AdFormat[] = "ad_format";
inline constexpr char AdSource[] = "ad_source";
inline constexpr char AdUnitName[] = "ad_unit_name";
inline constexpr char Currency[] = "currency";
// Renamed to "value" for Firebase only.
inline constexpr char AdRevenue[] = "revenue";
inline constexpr char Placement[] = "placement";
inline constexpr char ErrorType[] = "errorType";
inline constexpr char FirestoreStatus[] = "firestore_status";
inline constexpr char IAPProductID[] = "iap_product_id";
// Must be added as a double, with the currency as a std::string, or the purchase counts as having
// no revenue.
inline constexpr char IAPRevenue[] = "iap_revenue";
inline constexpr char IAPCurrency[] = "iap_currency";
inline constexpr char ErrorMessage[] = "error_msg";
inline constexpr char IAPReceipt[] = "receipt";

}  // namespace game::ParameterNames
