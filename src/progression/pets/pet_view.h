#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class Pet;
class PetMovement;
class PetSkinScriptable;
class PlayerCharacter;

/// Now and then plays the special animation of a skin that has one.
class PetGlitch : public engine::Component {
public:
    void Enable(const PetSkinScriptable& skin) { _skin = &skin; }

private:
    void Update() override;

    const PetSkinScriptable* _skin = nullptr;
    float _glitchCooldown = 0;
};

/// A pet in the scene: it wears the pet's skin, and while it lives the pet is equipped.
class PetView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// `hero` is null between scenes.
    void Init(Pet& pet, PlayerCharacter* hero);
    void LevelUp();

private:
    void UpdateSkin(const PetSkinScriptable& skin);
    engine::Routine PlayLevelUp();

    engine::Handle<engine::Animator> _levelUpAnimator;
};

}  // namespace game
