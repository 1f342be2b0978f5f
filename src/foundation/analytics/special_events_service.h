/*
 * Offers one call that logs an event the first time a save asks for it, with names for such
 * events.
 */
#pragma once

#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class PlayerDataStorageService;

/// Sends the analytics events that count once for each save.
class SpecialEventsService : public engine::Service, public engine::Published<SpecialEventsService> {
public:
    // Saves keep these texts to mark what was sent, so a changed text would be sent once more.
    static constexpr char KilledBoss[] = "killed_boss_unique";
    static constexpr char VisitedTown[] = "visited_town_unique";
    static constexpr char VisitedRats[] = "visited_rats_unique";

    explicit SpecialEventsService(PlayerDataStorageService& storage) : _storage(storage) {}

    void SendEvent(const std::string& eventName);

private:
    PlayerDataStorageService& _storage;
};

}  // namespace game
