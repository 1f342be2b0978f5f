#include "progression/bonfire/anniversary_bonuses.h"

#include "world/events/anniversary.h"

namespace game {

void AnniversaryBonuses::Describe(engine::Fields& fields) {
    fields("bonuses", bonuses);
}

void AnniversaryBonuses::Start() {
    _anniversaryEvent = AnniversaryEvent::Running();
    if (!_anniversaryEvent) return GetObject().Destroy();
    // They stay applied when a scene ends, so an earlier scene's may still be in force.
    for (BonfireBonus* bonus : bonuses) bonus->Remove();
}

void AnniversaryBonuses::Update() {
    if (_anniversaryEvent) _activeBonuses.Update(bonuses, static_cast<float>(_anniversaryEvent->Phase));
}

}  // namespace game
