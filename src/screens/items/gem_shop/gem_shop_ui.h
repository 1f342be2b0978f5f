/*
 * Declares the shop window, which answers to two sides: the store calls it through `IGemShop` with
 * products, purchases and timers, and the player acts through the navbar and the cards. It owns
 * the objects that drive bundles, packs and previews, but merely points to the elements of the
 * layout and to the sale. `CustomAwake` must run before the rest, since it sets those element
 * pointers and the rest use them untested.
 */
#pragma once

#include <memory>

#include "engine/scene/prefab.h"
#include "foundation/scenes/preseter.h"
#include "ports/gem_shop.h"
#include "screens/items/gem_shop/bundle_previews.h"
#include "screens/items/gem_shop/gem_pack.h"
#include "screens/items/gem_shop/shop_bundle.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class Navbar;
class TradableBase;

/// The window of all that is sold for gems or for real money. The store fills the real-money panes through `IGemShop`;
/// the gem-priced ones are driven by the `GemStoreTabBase` components beside it.
class GemShopUi : public UIControllerBase, public IPreseter, public IGemShop {
public:
    // The pane of a plain opening, and the one handed to the navbar when a bundle's pane is
    // withdrawn.
    static constexpr char PaneToSelect[] = "grocery-store";

    void Describe(engine::Fields& fields) override;
    void CustomAwake() override;

    void ShowUiWindow() override { ShowPane(PaneToSelect); }
    void HideUiWindow() override;
    void ShowPane(const std::string& pane) override;

    // The cards and bundles keep references to the catalogue's lots, so these must outlive the
    // window's use of them.
    void SetItems(const std::vector<platform::Product>& products, const IAPConfig& catalogue,
                  const GemSaleConfig& sale) override;
    void PurchasedBundles(const std::vector<std::string>& productIds) override;
    void SetBundleShown(const std::vector<IAPLot*>& lots, bool shown) override;
    void SetTimerForBundle(const IAPLot& lot, const std::string& text) override;
    void UpdateDailyGemCard() override;
    bool IsBundleShown(const std::string& productId) const override;

private:
    using Products = std::vector<platform::Product>;

    void RegisterCallbacks() override;
    void SetupGemPacks(const Products& products, const std::vector<IAPLot*>& lots);
    void SetupBundles(const Products& products, const std::vector<IAPLot*>& lots);
    void SetupSaleNotification();
    void UpdateGemCount();
    void CurrencyStoreOnOnChange(TradableBase* tradable);
    void NavbarOnOnNavItemSelected(const std::string& pane);
    SkinDemoController& CreatePreviewCharacter();
    void DestroyPreviewCharacter();
    // Null if no bundle has this id, as for gem packs and permanent bundles, which are kept
    // elsewhere.
    ShopBundle* FindBundle(const std::string& productId) const;

    engine::Template<SkinDemoController> skinDemoControllerPrefab;
    // A handle and not a pointer, because the object is destroyed and made again as panes change.
    engine::Handle<SkinDemoController> _skinDemoController;
    /// Null until the store is ready.
    const GemSaleConfig* _sale = nullptr;
    // Held by pointer so that each keeps its address, which its click callbacks have captured,
    // when the vector grows; it also lets a `DailyGemCardPack` stand among plain bundles.
    std::vector<std::unique_ptr<ShopBundle>> _bundles;
    std::vector<std::unique_ptr<GemPack>> _gemPacks;
    std::unique_ptr<skin_bundles::SkinInfo> _skinInfo;
    std::unique_ptr<skin_bundles::PetInfo> _petInfo;
    engine::ui::Label* _gems = nullptr;
    Navbar* _navbar = nullptr;
    engine::ui::Element* _permanentSkinBundles = nullptr;
    engine::ui::Element* _permanentPetBundles = nullptr;
};

}  // namespace game
