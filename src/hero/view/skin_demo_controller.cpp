/*
 * Dresses the demo character by index and sets its weapon pose, through the cosmetic and animation
 * controllers.
 */
#include "hero/view/skin_demo_controller.h"

namespace game {

void SkinDemoController::Describe(engine::Fields& fields) {
    fields.Required("skinController", skinController);
    fields.Required("wingsController", wingsController);
    fields.Required("playerAnimation", playerAnimation);
}

void SkinDemoController::SelectSkin(int id) {
    if (id >= std::ssize(_skins)) return;
    skinController->SetSkin(*_skins[id]);
    // The lists may differ in length: with three skins and two wings, index 2 changes the skin and
    // resets the wings.
    if (id < std::ssize(_wings)) {
        wingsController->SetWings(*_wings[id]);
    } else {
        wingsController->ResetToDefault();
    }
}

void SkinDemoController::SetPose(int pose) {
    playerAnimation->SetWeaponType(pose);
    PlayIdle();
}

}  // namespace game
