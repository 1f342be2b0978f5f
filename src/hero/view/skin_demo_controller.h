#pragma once

#include <vector>

#include "hero/view/cosmetic_controllers.h"
#include "hero/view/player_animation.h"

namespace game {

/// The character on which the shop shows a bundle's skins and wings.
class SkinDemoController : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    /// Entries of the same index are shown together.
    void SetSkins(std::vector<SkinMtx*> skins) { _skins = std::move(skins); }
    void SetWings(std::vector<WingsMtx*> wings) { _wings = std::move(wings); }
    /// A missing skin changes nothing; missing wings show none.
    void SelectSkin(int id);
    void PlayIdle() { playerAnimation->PlayIdle(); }

    void SetEmpty() { SetPose(WeaponPose::Unarmed); }
    void SetSword() { SetPose(WeaponPose::Sword); }
    void SetBow() { SetPose(WeaponPose::Bow); }
    void SetStaff() { SetPose(WeaponPose::Staff); }
    void SetLongsword() { SetPose(WeaponPose::Longsword); }
    void SetPickaxe() { SetPose(WeaponPose::Pickaxe); }
    void SetAxe() { SetPose(WeaponPose::Axe); }

protected:
    void Start() override { SetSword(); }

private:
    void SetPose(int pose);

    engine::Handle<SkinController> skinController;
    engine::Handle<WingsController> wingsController;
    engine::Handle<PlayerAnimation> playerAnimation;
    std::vector<SkinMtx*> _skins;
    std::vector<WingsMtx*> _wings;
};

}  // namespace game
