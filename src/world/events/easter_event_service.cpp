/*
 * Grants event tickets on two signals: the loading of a save, which gives the first ones, and the
 * passing of days, which gives one more and clears the count of those bought. Tickets go through
 * the currency service, while the count and the first-day mark live in the save's event data.
 */
#include "world/events/easter_event_service.h"

#include "economy/currencies/currency_service.h"
#include "foundation/enums.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/time/daily_reset_service.h"

namespace game {

EasterEventService::EasterEventService(CurrencyService& currency, PlayerDataStorageService& storage)
    : _currencyService(currency), _storage(storage) {
    storage.Loaded.Subscribe(this, &EasterEventService::Load);
    DailyResetService::DaysPassed.Subscribe(this, &EasterEventService::DailyResetOnOnReset);
}

int EasterEventService::TicketsBoughtToday() const {
    return _storage.Model().Events.ticketsBoughtToday;
}

void EasterEventService::SetTicketsBoughtToday(int count) {
    _storage.Model().Events.ticketsBoughtToday = count;
}

void EasterEventService::Load() {
    constexpr float FirstTickets = 2;
    auto& record = _storage.Model().Events.harvestEventData;
    if (record && !record->isFirstDay) {
        // A save from before the first release may hold the mark without the record, which every played save holds
        // since; adding nothing makes it.
        _currencyService.Add(CurrencyType::EventTicket, 0, false);
        return;
    }
    // With the mark cleared, the next load takes the branch above and grants no first tickets
    // again.
    record.emplace().isFirstDay = false;
    _currencyService.Set(CurrencyType::EventTicket, FirstTickets);
    // Without this, a daily reset in the same run would make the two tickets three.
    _ignoreDailyReset = true;
}

void EasterEventService::DailyResetOnOnReset() {
    // Cleared even in a run that withholds the daily ticket.
    SetTicketsBoughtToday(0);
    if (!_ignoreDailyReset) _currencyService.Add(CurrencyType::EventTicket, 1, true);
}

}  // namespace game
