#pragma once

#include "engine/core/published.h"
#include "foundation/scenes/preseter.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class LoginPopup;

/// The account window: the player's id, and the offer to register or the reward for having done so.
class AccountInfoPopup : public UIControllerBase, public engine::Published<AccountInfoPopup>, public IPreseter {
public:
    void Describe(engine::Fields& fields) override;
    void CustomAwake() override { Awake(); }

    void ShowUiWindow() override;
    void SetRegistrationGemsReceived(bool received);

private:
    void RegisterCallbacks() override;

    engine::Handle<LoginPopup> _loginPopup;
};

}  // namespace game
