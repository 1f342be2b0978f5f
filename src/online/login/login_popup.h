#pragma once

#include <optional>

#include "foundation/scenes/preseter.h"
#include "online/login/credentials_form.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

/// The window in which a player registers the game that they are playing.
class LoginPopup : public UIControllerBase, public IPreseter, private IRegisterVisualHandler {
public:
    void CustomAwake() override;

    void Show();
    void HideUiWindow() override;

private:
    void HandleRegistrationRequest(const std::string& email, const std::string& password) override;
    void OnMailSignUp(const platform::ServiceError* error);

    std::optional<SignUpVisual> _signUp;
};

}  // namespace game
