/*
 * Logs a name only if the save's list of sent names lacks it, then adds it there.
 */
#include "foundation/analytics/special_events_service.h"

#include "foundation/analytics/analytics_system.h"
#include "foundation/save/player_data_storage_service.h"

namespace game {

void SpecialEventsService::SendEvent(const std::string& eventName) {
    std::vector<std::string>& sent = _storage.Model().Events.sentEvents;
    if (std::ranges::count(sent, eventName) > 0) return;
    AnalyticsSystem::Log(AnalyticsEvent(eventName));
    sent.push_back(eventName);
}

}  // namespace game
