#pragma once

#include "world/bosses/boss_base.h"
#include "world/bosses/jotunn/attacks.h"
#include "world/bosses/jotunn/jotunn_arm.h"
#include "world/bosses/jotunn/jotunn_healthbar_ui.h"

namespace game::jotunn {

/// A giant in the middle of its arena, who cannot be hit himself: each fist that dies costs him a share of his health,
/// and with both gone the rest drains away.
class JotunnBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    JotunnArm& LeftArm() const { return *_leftArm; }
    JotunnArm& RightArm() const { return *_rightArm; }
    bool PlayerInLeftArmRange() const { return _leftArm->alive && HeroTouches(*_leftArmRange); }
    bool PlayerInRightArmRange() const { return _rightArm->alive && HeroTouches(*_rightArmRange); }
    bool PlayerInLeftSwingRange() const { return _leftArm->alive && HeroTouches(*_leftSwingRange); }
    bool PlayerInRightSwingRange() const { return _rightArm->alive && HeroTouches(*_rightSwingRange); }
    bool PlayerInBreathRange() const { return HeroTouches(*_breathRange); }
    /// On the body and both shoulders, while he lives.
    void SetAnimatorsState(const char* flag, bool on);
    using BossBase::FullHealth;

    engine::Handle<JotunnHealthbarUI> HealthbarUI;
    engine::Handle<jotunn::BreathAttack> BreathAttack;
    engine::Handle<jotunn::LaserMover> LaserMover;
    float BreathInDuration = 0, FistSlamDuration = 0, FistStuckDuration = 0, FistSwingDuration = 0;
    float LaserChargeDuration = 0, LaserAttackDuration = 0, DeathPhaseDuration = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateHealthBar() override;
    void ArmOnDeath();
    engine::Routine DeathPhase(float tickDamage);

    engine::Handle<JotunnArm> _leftArm, _rightArm;
    engine::Handle<engine::Collider> _leftArmRange, _rightArmRange, _breathRange, _leftSwingRange, _rightSwingRange;
};

}  // namespace game::jotunn
