#include "hero/view/skin_demo_controller.h"

namespace game {

void SkinDemoController::Describe(engine::Fields& f) {
    f.Required("skinController", skinController);
    f.Required("wingsController", wingsController);
    f.Required("playerAnimation", playerAnimation);
}

void SkinDemoController::SelectSkin(int id) {
    skinController->SetSkin(*_skins.at(id));
    wingsController->SetWings(*_wings.at(id));
}

void SkinDemoController::SetPose(int pose) {
    playerAnimation->SetWeaponType(pose);
    PlayIdle();
}

}  // namespace game
