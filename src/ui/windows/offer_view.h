#pragma once

#include "ui/framework/ui_doc_view_base.h"

namespace game {

class OfferScriptable;

struct OfferWindowModel : UIModelBase {
    const OfferScriptable* CurrentOffer = nullptr;
};

/// Announces the offer that is running, and leads to its pane of the gem shop. Without one it hides at once.
class OfferView : public UIDocViewBase<OfferWindowModel> {
public:
    void Show() override;

private:
    void Awake() override;
    void ShopBtnOnClick();
};

}  // namespace game
