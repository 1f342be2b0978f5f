/*
 * Describes the cosmetics to the content loader and puts them on or takes them off the hero.
 * `Apply` and `Reset` pass the work to the hero's skin or wings controller and touch no save data,
 * which is the cosmetics service's part.
 */
#include "progression/heroes/base_mtx.h"

#include "economy/trading/visitors.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/sprite.h"
#include "hero/hero_service.h"
#include "hero/view/cosmetic_controllers.h"

namespace game {

void BaseMtx::Describe(engine::Fields& fields) {
    fields.Required("mtxId", mtxId);
    fields("displayName", displayName);
    fields.Required("icon", icon);
    fields("image", image);
}

// The visitor's overload for a cosmetic does the granting; the amount is ignored, since a cosmetic
// is owned or not.
bool BaseMtx::Accept(IAcquirableVisitor& visitor, float) {
    return visitor.Acquire(*this);
}

void SkinMtx::Describe(engine::Fields& fields) {
    BaseMtx::Describe(fields);
    fields("characterController", characterController);
    fields("weaponsController", weaponsController);
    fields("arrowSkin", arrowSkin);
}

void SkinMtx::Apply() const {
    // The controllers are asked for only once the hero has a view, so a call before that changes
    // nothing.
    if (HeroService::Instance->View()) HeroService::Instance->SkinController().SetSkin(*this);
}

void SkinMtx::Reset() const {
    if (HeroService::Instance->View()) HeroService::Instance->SkinController().ResetToDefault();
}

void WingsMtx::Describe(engine::Fields& fields) {
    BaseMtx::Describe(fields);
    fields("wingsAnimator", wingsAnimator);
    fields("haveTaunt", haveTaunt);
}

void WingsMtx::Apply() const {
    if (HeroService::Instance->View()) HeroService::Instance->WingsController().SetWings(*this);
}

void WingsMtx::Reset() const {
    if (HeroService::Instance->View()) HeroService::Instance->WingsController().ResetToDefault();
}

void MtxConfig::Describe(engine::Fields& fields) {
    fields("mtxList", mtxList);
}

// Scans the list in order, so the first entry wins if two share an id.
BaseMtx* MtxConfig::GetMtxById(const std::string& id) const {
    const auto found = std::ranges::find(mtxList, id, &BaseMtx::mtxId);
    return found == mtxList.end() ? nullptr : *found;
}

}  // namespace game
