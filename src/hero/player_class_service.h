#pragma once

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "foundation/enums.h"

namespace game {

class EnchancementService;
class PlayerDataStorageService;
class SavingService;
class TradableBase;

/// Keeps the current hero's class, which buying a class node of the talent tree decides.
class PlayerClassService : public engine::Service, public engine::Published<PlayerClassService> {
public:
    PlayerClassService(SavingService& saving, PlayerDataStorageService& storage, EnchancementService& enhancements);

    PlayerClass CurrentClass() const;
    /// A reset refunds the talent tree. Without one, the class can only rise in the order of `PlayerClass`.
    void SetClass(PlayerClass playerClass, bool reset);

    engine::Event<> ClassSelected;

private:
    void EnhancementManagerOnOnChange(TradableBase* changed);

    SavingService& _dataPersistenceService;
    PlayerDataStorageService& _playerDataStorageService;
    EnchancementService& _enchancementService;
};

}  // namespace game
