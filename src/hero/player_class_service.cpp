/*
 * Stores the class of the current hero in the saved data and changes it when a class node of the
 * talent tree gains a level. Changes to enhancements arrive through a static event, are narrowed
 * down to class nodes, and end in the same setter that outside callers use.
 */
#include "hero/player_class_service.h"

#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, PlayerClass> ClassNodes[] = {{"class_1_warrior", PlayerClass::Warrior},
                                                                   {"class_1_mage", PlayerClass::Mage},
                                                                   {"class_1_rogue", PlayerClass::Rogue}};

}  // namespace

PlayerClassService::PlayerClassService(SavingService& saving, PlayerDataStorageService& storage,
                                       EnchancementService& enhancements)
    : _dataPersistenceService(saving), _playerDataStorageService(storage), _enchancementService(enhancements) {
    EnchancementService::OnChange.Subscribe(this, &PlayerClassService::EnhancementManagerOnOnChange);
}

PlayerClass PlayerClassService::CurrentClass() const {
    return _playerDataStorageService.CurrentHero().HeroClass;
}

void PlayerClassService::SetClass(PlayerClass playerClass, bool reset) {
    // The same class passes this check, so a repeated change of its node stores, announces and
    // saves it again.
    if (!reset && playerClass < CurrentClass()) return;
    if (reset) _enchancementService.RefundEnhancements(EnhancementType::TalentTree);
    _playerDataStorageService.CurrentHero().HeroClass = playerClass;
    // Listeners run after the new class is stored, so `CurrentClass` already gives it to them, and
    // before the game is saved.
    ClassSelected.Raise();
    _dataPersistenceService.SaveGame();
}

void PlayerClassService::EnhancementManagerOnOnChange(TradableBase* changed) {
    // The cast gives null for a null argument and for tradables of another kind, and both are
    // ignored.
    const auto* node = dynamic_cast<const EnhancementConfig*>(changed);
    if (!node || node->enhancementType != EnhancementType::TalentTree) return;
    for (const auto& [name, playerClass] : ClassNodes) {
        // A class node left at level 0 selects nothing.
        if (node->enchancementName == name && _enchancementService.GetLevel(*node) != 0) SetClass(playerClass, false);
    }
}

}  // namespace game
