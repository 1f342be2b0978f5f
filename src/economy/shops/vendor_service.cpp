/*
 * Keeps the tally of purchases by vendor and item inside the saved model, so the service holds no
 * counts itself. Purchases add to it, look-ups read it, and the day-left signal clears it for all
 * vendors at once.
 */
#include "economy/shops/vendor_service.h"

#include "engine/core/maths.h"
#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"

namespace game {

VendorService::VendorService(PlayerDataStorageService& storage) : _storage(storage) {
    engine::SignalBus::Instance->Subscribe<DayLeftSignal>(this, &VendorService::Reset);
}

void VendorService::Bought(const std::string& vendorName, const std::string& itemGuid, int quantity) {
    int& count = _storage.Model().Currency.vendorBoughtItemsList[vendorName][itemGuid];
    // The sum is formed in double, where adding two ints cannot overflow.
    count = engine::ToInt(static_cast<double>(count) + quantity);
}

int VendorService::GetBoughtCount(const std::string& vendorName, const std::string& itemGuid) const {
    const auto* bought = _storage.Model().Currency.vendorBoughtItemsList.Find(vendorName);
    return bought ? bought->GetOr(itemGuid) : 0;
}

void VendorService::Reset() {
    _storage.Model().Currency.vendorBoughtItemsList.Clear();
}

}  // namespace game
