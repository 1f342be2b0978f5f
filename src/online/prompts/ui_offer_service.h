#pragma once

#include "engine/core/service.h"

namespace game {

class OfferDatabase;
class PlayerDataStorageService;

/// When a save is loaded, announces the current offer once, or else the patch notes of a newer version.
class UiOfferService : public engine::Service {
public:
    UiOfferService(PlayerDataStorageService& storage, const OfferDatabase& offers);

private:
    void Loaded();

    PlayerDataStorageService& _storage;
    const OfferDatabase& _offerDatabase;
};

}  // namespace game
