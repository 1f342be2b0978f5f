#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class UnlockTriggerBase;

/// A small advertisement for one bundle, on the `UIDocument` of an object that is inactive until it is chosen.
class GemShopBanner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& PackId() const { return packId; }
    const UnlockTriggerBase& UnlockTrigger() const { return *unlockTrigger; }
    void Show();

private:
    void Awake() override;
    void Update() override;
    void OnButtonClicked();
    void OnCloseButtonClicked();
    void Report(const char* eventName) const;

    std::string packId;
    UnlockTriggerBase* unlockTrigger = nullptr;
    engine::ui::Label* _remainingLabel = nullptr;
};

/// Shows at most one banner a run, on entering the world, and each banner only once on this device.
class BannerSystem : public engine::Component {
public:
    static constexpr char ShownBannersKey[] = "ShownBanners";

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void ChooseBanner();

    /// In order of preference.
    std::vector<engine::Handle<GemShopBanner>> banners;
    bool _hasChosen = false;
};

}  // namespace game
