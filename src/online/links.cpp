/*
 * Looks up an address in the settings at each call and hands it to the runtime to open.
 */
#include "online/links.h"

#include "engine/scene/runtime.h"
#include "foundation/config/app_settings.h"

namespace game::links {
namespace {

void Open(const std::string& url) {
    engine::Runtime::Instance->OpenUrl(url);
}

}  // namespace

void OpenStorePage() {
    Open(AppSettings::Instance->Link("storePage"));
}

void OpenChat() {
    Open(AppSettings::Instance->Link("community"));
}

void WriteToSupport() {
    // The setting holds the bare address, as the scheme is added here.
    Open("mailto:" + AppSettings::Instance->Link("support"));
}

}  // namespace game::links
