/*
 * Asks the platform for update information at the start and launches an immediate update when
 * there is some, otherwise doing nothing.
 */
#include "online/prompts/in_app_update.h"

#include "platform/app_listing.h"
#include "platform/platform_services.h"

namespace game {

void InAppUpdate::Start() {
    platform::UpdateClient& updates = platform::PlatformServices::Instance->Updates();
    updates.RequestUpdateInfo([&updates](const std::optional<platform::UpdateInfo>& info) {
        if (info) updates.StartImmediateUpdate(*info);
    });
}

}  // namespace game
