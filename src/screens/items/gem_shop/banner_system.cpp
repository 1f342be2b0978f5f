/*
 * Picks one advertisement per run and handles it while it is on screen. `BannerSystem` waits for a
 * gameplay scene, walks its list in order and shows the first banner that passes three tests, then
 * writes that banner's pack id to the preferences. From there the banner works alone: it refreshes
 * its countdown on `Update`, logs what the player does and deactivates its object on either
 * button.
 */
#include "screens/items/gem_shop/banner_system.h"

#include "economy/trading/unlock_trigger_base.h"
#include "engine/core/preferences.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/signals.h"
#include "foundation/util/string_extensions.h"
#include "online/store/iap_service.h"
#include "screens/items/gem_shop_link.h"

namespace game {

using engine::Preferences;

void GemShopBanner::Describe(engine::Fields& fields) {
    fields.Required("packId", packId);
    fields.Required("unlockTrigger", unlockTrigger);
}

void GemShopBanner::Show() {
    Report(EventNames::BannerShown);
    GetObject().SetActive(true);
}

void GemShopBanner::Awake() {
    const engine::ui::Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    root->Require("Button")->OnClick(this, &GemShopBanner::OnButtonClicked);
    root->Require("ButtonClose")->OnClick(this, &GemShopBanner::OnCloseButtonClicked);
    _remainingLabel = root->Require<engine::ui::Label>("remaining");
}

void GemShopBanner::Update() {
    // Clamped at zero, so a bundle whose time has run out reads as nothing left, not as a negative
    // time.
    const engine::TimeSpan left = std::max(IAPService::Instance->BundleTimeLeft(packId), engine::TimeSpan{});
    _remainingLabel->SetText(StringExtensions::ToProcessTimeString(left));
}

void GemShopBanner::OnButtonClicked() {
    Report(EventNames::BannerClicked);
    OpenGemShop(packId);
    GetObject().SetActive(false);
}

void GemShopBanner::OnCloseButtonClicked() {
    Report(EventNames::BannerClosed);
    GetObject().SetActive(false);
}

void GemShopBanner::Report(const char* eventName) const {
    AnalyticsSystem::Log(AnalyticsEvent(eventName, 1.f).AddParameter(ParameterNames::IAPProductID, packId));
}

void BannerSystem::Describe(engine::Fields& fields) {
    fields("banners", banners);
}

void BannerSystem::Awake() {
    // The conditions and the purchases are in the save, which has been loaded by the first gameplay scene.
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, [this](const AppLoadedSceneSignal& signal) {
        // The order of the operands matters: for the inits scene `&&` stops before the exchange,
        // so the flag stays free for the first gameplay scene. The flag is used up even if no
        // banner qualifies then.
        if (!signal.IsInitsScene() && !std::exchange(_hasChosen, true)) ChooseBanner();
    });
}

void BannerSystem::ChooseBanner() {
    const std::string shown = Preferences::GetString(ShownBannersKey);
    for (const auto& banner : banners) {
        const std::string& id = banner->PackId();
        // The commas make this match whole ids: with "pack10" stored, ",pack1," is not found in
        // ",pack10,".
        const bool seen = ("," + shown + ",").find("," + id + ",") != std::string::npos;
        if (seen || !banner->UnlockTrigger().IsUnlocked() || IAPService::Instance->PackBought(id)) continue;
        banner->Show();
        // Recorded as soon as it is shown, so it counts as seen even if the player never clicks or
        // closes it.
        Preferences::SetString(ShownBannersKey, shown.empty() ? id : shown + "," + id);
        Preferences::Save();
        return;
    }
}

}  // namespace game
