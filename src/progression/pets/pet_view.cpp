/*
 * Dresses a pet's scene object in the current skin and plays its level-up effect. `Init` must come
 * first: it hands the pet to the movement component, subscribes to skin changes and applies the
 * present skin itself, so first and later skins take the same path through `UpdateSkin`. That
 * method also feeds the optional `PetGlitch`, which fires the skin's trigger at random intervals.
 */
#include "progression/pets/pet_view.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_movement.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

namespace {

constexpr char LevelUpState[] = "LevelUp";
constexpr float LevelUpSeconds = 2.583f;

}  // namespace

void PetGlitch::Update() {
    if (!_skin || !_skin->hasSpecialEffect) return;
    // The wait starts at 0, so the first trigger comes on the first update with such a skin. Each
    // later wait is drawn anew, and a skin change keeps what is left of the current one.
    _glitchCooldown -= engine::Time::Delta();
    if (_glitchCooldown > 0) return;
    _glitchCooldown = engine::Random::Range(_skin->minCooldown, _skin->maxCooldown);
    RequireComponent<engine::Animator>().SetTrigger(_skin->animatorTriggerString);
}

void PetView::Describe(engine::Fields& fields) {
    fields.Required("levelUpAnimator", _levelUpAnimator);
}

void PetView::Validate(engine::Problems& problems) {
    _levelUpAnimator->RequireStates(problems, {LevelUpState});
    if (!GetComponent<PetMovement>()) problems.Add("a pet's view needs a PetMovement");
}

void PetView::Init(Pet& pet, PlayerCharacter* hero) {
    RequireComponent<PetMovement>().Init(pet, hero);
    pet.OnSkinChanged.Subscribe(this, &PetView::UpdateSkin);
    UpdateSkin(pet.Skin());
    // Buffs are cleared before `OnEquipped`, so anything that call adds is kept.
    pet.BuffStorage().Clear();
    pet.OnEquipped();
}

void PetView::UpdateSkin(const PetSkinScriptable& skin) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetController(skin.animator);
    if (auto* glitch = GetComponent<PetGlitch>()) glitch->Enable(skin);
}

void PetView::LevelUp() {
    StartRoutine(PlayLevelUp());
}

engine::Routine PetView::PlayLevelUp() {
    _levelUpAnimator->GetObject().SetActive(true);
    _levelUpAnimator->Play(LevelUpState);
    co_await engine::Seconds(LevelUpSeconds);
    _levelUpAnimator->GetObject().SetActive(false);
}

}  // namespace game
