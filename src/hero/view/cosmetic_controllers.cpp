/*
 * Applies cosmetics by swapping animator controllers on a character's layers, and hides a layer
 * that gets none. The hand has several claimants, so each change of skin or held look is stored
 * first and then settled in `DressHand`. Wings are handled apart, with a component that keeps
 * their animation in step with the body.
 */
#include "hero/view/cosmetic_controllers.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "hero/view/player_animation.h"
#include "progression/heroes/base_mtx.h"

namespace game {

using engine::Animator;

namespace {

/// A layer without a controller is hidden.
void Dress(const engine::Handle<Animator>& layer, engine::AnimatorController* controller) {
    // Weapon and body animators are optional fields, so a character may lack a layer.
    if (!layer) return;
    layer->SetController(controller);
    layer->GetObject().SetActive(controller != nullptr);
}

}  // namespace

void ArrowSkin::Describe(engine::Fields& fields) {
    fields("arrowSprite", arrowSprite);
}

void SkinController::Describe(engine::Fields& fields) {
    fields("characterAnimator", characterAnimator);
    fields("weaponsAnimator", weaponsAnimator);
    fields.Required("defaultController", defaultController);
    fields("defaultWeaponsController", defaultWeaponsController);
    fields("defaultArrowSkin", defaultArrowSkin);
}

void SkinController::SetSkin(const SkinMtx& skin) {
    Dress(characterAnimator, skin.characterController);
    // Must be set before `DressHand`, which reads the weapon layer's look from it.
    _currentSkin = &skin;
    DressHand();
}

void SkinController::ResetToDefault() {
    Dress(characterAnimator, defaultController);
    _currentSkin = nullptr;
    DressHand();
}

void SkinController::SetHeldLook(engine::AnimatorController* look) {
    _heldLook = look;
    DressHand();
}

void SkinController::DressHand() {
    // A held look wins and survives changes of skin. After it comes the skin's controller, even a
    // null one: a skin without weapons hides the layer instead of showing the default.
    if (_heldLook) return Dress(weaponsAnimator, _heldLook);
    Dress(weaponsAnimator, _currentSkin ? _currentSkin->weaponsController : defaultWeaponsController);
}

std::optional<std::string> SkinController::CurrentSkinId() const {
    return _currentSkin ? std::optional(_currentSkin->mtxId) : std::nullopt;
}

const ArrowSkin* SkinController::CurrentArrowSkin() const {
    // Unlike the weapon layer, arrows fall back to the default if the skin brings none. The result
    // can still be null, as the default is optional.
    return _currentSkin && _currentSkin->arrowSkin ? _currentSkin->arrowSkin : defaultArrowSkin;
}

void WingsController::Describe(engine::Fields& fields) {
    fields.Required("wingsAnimator", wingsAnimator);
}

void WingsController::SetWings(const WingsMtx& wings) {
    // `PlayerAnimation` counts idle time towards a taunt only while this flag is set.
    RequireComponent<PlayerAnimation>().WingsHaveTaunt = wings.haveTaunt;
    Dress(wingsAnimator, wings.wingsAnimator);
    _currentWingsId = wings.mtxId;
}

void WingsController::ResetToDefault() {
    wingsAnimator->GetObject().SetActive(false);
    _currentWingsId.reset();
}

void WingsAnimatorSync::Describe(engine::Fields& fields) {
    fields.Required("bodyAnimator", _bodyAnimator);
}

void WingsAnimatorSync::Install() {
    RequireComponent<Animator>().StateEntered.Subscribe(this, [this] {
        const float cycles = _bodyAnimator->NormalizedTime();
        // Normalized time counts whole cycles too, so only its fraction is kept: 2.75 cycles give
        // an offset of 0.75.
        RequireComponent<Animator>().SetFloat("Offset", cycles - std::floor(cycles));
    });
}

}  // namespace game
