/*
 * Copies the bonfire's rate and lit state into animator parameters at each Update.
 */
#include "progression/bonfire/bonfire_burn_animator.h"

#include "engine/animation/animator.h"
#include "progression/bonfire/bonfire_service.h"

namespace game {

void BonfireBurnAnimator::Describe(engine::Fields& fields) {
    fields.Required("animator", _animator);
}

void BonfireBurnAnimator::Update() {
    BonfireService& bonfire = *BonfireService::Instance;
    // The burner is not touched until the service reports that it is loaded.
    if (!bonfire.Loaded()) return;
    const float rate = bonfire.Burner().Rate();
    _animator->SetFloat("BurnRate", rate);
    _animator->SetBool("unlit", !bonfire.Lit());
    // Depends on the rate alone, whether lit or not.
    _animator->SetBool("smouldering", rate <= 0);
}

}  // namespace game
