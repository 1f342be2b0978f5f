#include "online/links.h"

#include "engine/scene/runtime.h"
#include "foundation/config/app_settings.h"

namespace game::Links {
namespace {

constexpr char AppIdentifier[] = "hearthward";

void Open(const std::string& url) {
    engine::Runtime::Instance->OpenUrl(url);
}

}  // namespace

void OpenStorePage() {
    Open(AppSettings::Instance->Link("store") + AppIdentifier);
}

void OpenChat() {
    Open(AppSettings::Instance->Link("chat"));
}

void WriteToSupport() {
    Open("mailto:" + AppSettings::Instance->Link("support"));
}

}  // namespace game::Links
