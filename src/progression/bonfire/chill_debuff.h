#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class UIDocument;
}

namespace game {

class BonfireBonus;
class GrowthRate;

/// The cold of a scene: it hurts the hero more with every tick, unless the bonfire keeps it away.
class ChillDebuff : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

    /// Whether the cold applies: it has a bonus that would end it, and that bonus is not active.
    bool IsActive() const;

    /// One tick of cold, from whatever source. No defence lessens it, and it spares a dead hero.
    static void Damage(float amount);

protected:
    void Start() override;

private:
    void Update() override;
    void SetRunning(bool running);
    void FollowBonus();

    float _tickRate = 1;
    GrowthRate* _damageRate = nullptr;
    BonfireBonus* _disableBonus = nullptr;
    engine::Handle<engine::ui::UIDocument> _uiDocument;
    int _tickCount = 0;
    float _timeSinceLastTick = 0;
};

}  // namespace game
