#pragma once

#include <vector>

#include "hero/view/cosmetic_controllers.h"
#include "hero/view/player_animation.h"

namespace game {

/// The character on which the shop shows a bundle's skins and wings.
class SkinDemoController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Entries of the same index are shown together.
    void SetSkins(std::vector<SkinMtx*> skins) { _skins = std::move(skins); }
    void SetWings(std::vector<WingsMtx*> wings) { _wings = std::move(wings); }
    /// A missing skin changes nothing; missing wings show none.
    void SelectSkin(int id);
    void PlayIdle() { playerAnimation->PlayIdle(); }

    void SetEmpty() { SetPose(weapon_pose::Unarmed); }
    void SetSword() { SetPose(weapon_pose::Sword); }
    void SetBow() { SetPose(weapon_pose::Bow); }
    void SetStaff() { SetPose(weapon_pose::Staff); }
    void SetLongsword() { SetPose(weapon_pose::Longsword); }
    void SetPickaxe() { SetPose(weapon_pose::Pickaxe); }
    void SetAxe() { SetPose(weapon_pose::Axe); }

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
