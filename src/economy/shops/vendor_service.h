#pragma once

#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;

/// Remembers what was bought from each vendor today, so that limited stock refills at the daily reset.
class VendorService : public engine::Service, public engine::Published<VendorService> {
public:
    explicit VendorService(PlayerDataStorageService& storage);

    void Bought(const std::string& vendorName, const std::string& itemGuid, int quantity);
    int GetBoughtCount(const std::string& vendorName, const std::string& itemGuid) const;
    void Reset();

private:
    PlayerDataStorageService& _storage;
};

}  // namespace game
