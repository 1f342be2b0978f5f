#pragma once

#include "engine/scene/component.h"
#include "progression/bonfire/bonfire_bonus.h"

namespace game {

class AnniversaryEvent;

/// Applies bonuses by the phase of the anniversary event, in place of heat. Outside that event it removes its object.
class AnniversaryBonuses : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<BonfireBonus*> bonuses;

protected:
    void Start() override;

private:
    void Update() override;

    ActiveBonuses _activeBonuses;
    const AnniversaryEvent* _anniversaryEvent = nullptr;
};

}  // namespace game
