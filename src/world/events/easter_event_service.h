#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class CurrencyService;
class PlayerDataStorageService;

/// Hands out the event tickets, two at first and then one a day, and counts those bought today.
class EasterEventService : public engine::Service, public engine::Published<EasterEventService> {
public:
    EasterEventService(CurrencyService& currency, PlayerDataStorageService& storage);

    int TicketsBoughtToday() const;
    void SetTicketsBoughtToday(int count);

private:
    void Load();
    void DailyResetOnOnReset();

    CurrencyService& _currencyService;
    PlayerDataStorageService& _storage;
    /// The run that grants the first tickets grants no daily ones.
    bool _ignoreDailyReset = false;
};

}  // namespace game
