/*
 * Carries out the items that act on the hero: buffs, class, name, talents, travel and skipped
 * time. Each effect runs from `UsableItem::Use` and passes the request to a service or, for
 * screens, to a port that may be null. Only the teleport works something out itself, namely which
 * town belongs to the current scene.
 */
#include "economy/items/hero_items.h"

#include "engine/scene/world.h"
#include "foundation/enums.h"
#include "foundation/quests_names.h"
#include "foundation/scene_names.h"
#include "foundation/scenes/positioner_service.h"
#include "hero/effects/status_effect_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/player_class_service.h"
#include "ports/inventory_screen.h"
#include "ports/rename_popup.h"
#include "ports/window.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/quests/quests_service.h"

namespace game {

void BuffItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("statusEffect", statusEffect);
    fields.Required("buffDuration", buffDuration);
}

void BuffItem::ApplyEffect() {
    StatusEffectService::Instance->AddEffect(StatusEffectStorage::GetEffect(statusEffect->uid, 0), buffDuration, false);
}

void ClassChangeItem::ApplyEffect() {
    PlayerClassService::Instance->SetClass(PlayerClass::Novice, true);
}

void RenameItem::ApplyEffect() {
    // `Use` has already removed one by now if `spendable` is set, so an item that the pop-up
    // charges itself needs that flag off.
    if (IRenamePopup::Instance) IRenamePopup::Instance->ShowUiWindow();
}

void TalentResetItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("enhancementType", enhancementType);
}

void TalentResetItem::ApplyEffect() {
    EnchancementService::Instance->RefundEnhancements(enhancementType);
}

void TeleportItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("scene", scene);
}

// For "town", leading w's are dropped and the first remaining character names the region: from
// "w3.2" the candidate is "3.0". If no such scene exists, as with an empty scene name, the result
// is `scenes::Town`. Any other `scene` is returned as it is, without a check that it exists.
std::string TeleportItem::Destination(std::string_view currentScene) const {
    if (scene != "town") return scene;
    while (currentScene.starts_with('w')) currentScene.remove_prefix(1);
    const std::string town = std::string(currentScene.substr(0, 1)) + ".0";
    return engine::World::HasScene(town) ? town : scenes::Town;
}

void TeleportItem::ApplyEffect() {
    // The inventory is closed before the scene change is requested; without a registered screen
    // the teleport still goes ahead.
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->Window().HideUiWindow();
    PositionerService::Instance->TryChangeScene(Destination(engine::World::SceneName()), true);
}

void TimeskipItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("hours", hours);
}

void TimeskipItem::ApplyEffect() {
    // Progress counts uses, not hours: a skip of 8 hours advances the quest by 1, just like a skip
    // of 2.
    QuestsService::Instance->UpdateQuestProgress(QuestsNames::Q10usetimeskip, 1);
    OfflineProgressService::Instance->AddTime(engine::TimeSpan::FromHours(hours), true);
}

}  // namespace game
