#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AnimatorController;
class Sprite;
}  // namespace engine

namespace game {

class SkinMtx;
class WingsMtx;

/// The look of a hero's arrows.
class ArrowSkin : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Sprite* arrowSprite = nullptr;
};

/// Dresses a character's body and weapon layers in a skin.
class SkinController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetSkin(const SkinMtx& skin);
    void ResetToDefault();
    /// A weapon's own drawing, which the hand shows whatever the skin; null gives the hand back to the skin.
    void SetHeldLook(engine::AnimatorController* look);
    /// None for the default look.
    std::optional<std::string> CurrentSkinId() const;
    /// Each character has its own, so that showing another's skin never changes the hero's arrows.
    const ArrowSkin* CurrentArrowSkin() const;

private:
    void DressHand();

    engine::Handle<engine::Animator> characterAnimator, weaponsAnimator;
    engine::AnimatorController* defaultController = nullptr;
    engine::AnimatorController* defaultWeaponsController = nullptr;
    ArrowSkin* defaultArrowSkin = nullptr;
    const SkinMtx* _currentSkin = nullptr;
    engine::AnimatorController* _heldLook = nullptr;
};

/// Puts wings on a character.
class WingsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetWings(const WingsMtx& wings);
    void ResetToDefault();
    const std::optional<std::string>& CurrentWingsId() const { return _currentWingsId; }

private:
    engine::Handle<engine::Animator> wingsAnimator;
    std::optional<std::string> _currentWingsId;
};

/// On the wings' object: starts each of their states in step with the body's cycle.
class WingsAnimatorSync : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Install() override;

private:
    engine::Handle<engine::Animator> _bodyAnimator;
};

}  // namespace game
