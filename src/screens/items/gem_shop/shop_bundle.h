#pragma once

#include <memory>

#include "online/store/iap_lot.h"
#include "screens/items/gem_shop/bundle_previews.h"

namespace game {

/// Drives the tab and the pane of a real-money bundle, both of which the layout keys by its product id.
class ShopBundle : public engine::Object {
public:
    /// Throws when the layout lacks the tab, the pane, its buy button or the price label.
    ShopBundle(engine::ui::Element& root, const IAPLot& lot, const std::string& price);

    const IAPLot& Lot() const { return _lot; }
    const std::string& ProductId() const { return _lot.productId; }
    bool Available() const { return _available; }
    /// Null for a pane without a preview.
    skin_bundles::SupporterPackInfo* PackInfo() const { return _supporterPackInfo.get(); }

    /// Shows or hides the tab, unless the bundle has been bought.
    void Show(bool shown);
    void Purchased();
    void SetTimer(const std::string& text);

protected:
    engine::ui::Element& Panel;
    engine::ui::Element& _navItem;
    engine::ui::Element& BtnBuy;

private:
    void OnBuyClick();
    void OnYoutubeClick();

    const IAPLot& _lot;
    engine::ui::Label* _navLabel;
    engine::ui::Label* _remainingLabel;
    std::unique_ptr<skin_bundles::SupporterPackInfo> _supporterPackInfo;
    bool _available = false;
    bool _purchased = false;
};

/// The daily gem card, which shows the days that it has left and cannot be bought again until they are over.
class DailyGemCardPack : public ShopBundle {
public:
    static constexpr char Id[] = "daily_gem_card";

    DailyGemCardPack(engine::ui::Element& root, const IAPLot& lot, const std::string& price);

    void SetRemaining();

private:
    engine::ui::Element& _remainingContainer;
    engine::ui::Label& _remainingDaysLabel;
    engine::ui::Label& _nextDayLabel;
};

}  // namespace game
