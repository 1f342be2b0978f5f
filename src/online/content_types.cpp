/*
 * Pairs each C++ type with the name by which content refers to it. The name is a separate string,
 * so renaming a class leaves content valid as long as the string stays the same, while changing a
 * string cuts off content that still uses the old one. A further type that content is to name
 * needs its own entry here.
 */
#include "online/content_types.h"

#include "online/login/account_info_popup.h"
#include "online/login/choose_save_popup.h"
#include "online/login/login_popup.h"
#include "online/login/login_screen_ui_controller.h"
#include "online/prompts/app_rating.h"
#include "online/prompts/in_app_update.h"
#include "online/prompts/offer_database.h"
#include "online/prompts/system_dialog_view.h"
#include "online/store/coupon_list.h"
#include "online/store/gem_sale.h"

namespace game {

void RegisterOnlineTypes(engine::ContentTypes& types) {
    types.Add<AccountInfoPopup>("AccountInfoPopup");
    types.Add<AppRating>("AppRating");
    types.Add<ChooseSavePopup>("ChooseSavePopup");
    types.Add<CouponList>("CouponList");
    types.Add<CouponRewards>("CouponRewards");
    types.Add<GemSaleConfig>("GemSaleConfig");
    types.Add<IAPConfig>("IAPConfig");
    types.Add<IAPLot>("IAPLot");
    types.Add<InAppUpdate>("InAppUpdate");
    types.Add<LoginPopup>("LoginPopup");
    types.Add<LoginScreenUiController>("LoginScreenUiController");
    types.Add<OfferDatabase>("OfferDatabase");
    types.Add<OfferScriptable>("OfferScriptable");
    types.Add<SystemDialogView>("SystemDialogView");
}

}  // namespace game
