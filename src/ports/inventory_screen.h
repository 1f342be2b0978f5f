#pragma once

#include <string>

#include "engine/core/published.h"

namespace game {

class UIControllerBase;
class VendorController;
class VendorShopList;
struct VendorItem;

/// The inventory window, with its shop and stash pages.
class IInventoryScreen : public engine::Published<IInventoryScreen> {
public:
    virtual ~IInventoryScreen() = default;

    virtual UIControllerBase& Window() = 0;
    /// Shows the page of that name, such as "Shop" or "Stash".
    virtual void ShowModal(const std::string& page) = 0;
    /// Fills the shop page with that vendor's offers.
    virtual void FillCraftWindow(const VendorShopList& list, VendorController& vendor) = 0;
    virtual void ClearCraftWindow() = 0;
    virtual void SetStock(const VendorItem& offer, int stock) = 0;
};

}  // namespace game
