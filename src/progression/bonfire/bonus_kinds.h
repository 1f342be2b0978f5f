#pragma once

#include "economy/stats/stat_modification.h"
#include "progression/bonfire/bonfire_bonus.h"

namespace game {

class ChillDebuff;

/// Lets the fire make ash.
class EnableAshBonus : public BonfireBonus {
    void OnApply() override;
    void OnRemove() override;
};

/// Does nothing itself: a scene's `ChillDebuff` names it, and stops while it is active.
class RemoveChillBonus : public BonfireBonus {};

/// Raises a stat everywhere.
class StatBoostBonus : public BonfireBonus {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnApply() override;
    void OnRemove() override;

    StatModification _statModifier;
};

/// Raises a stat in a cold scene whose chill the fire keeps away.
class StatInHeatedZonesBonus : public BonfireBonus {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnApply() override;
    void OnRemove() override;
    void FindAndMonitorChillDebuff();
    void UnsubscribeFromChillDebuff();
    void UpdateZoneState(bool isHeated);

    StatModification _stat;
    engine::Handle<ChillDebuff> _currentChillDebuff;
    bool _isHeatedZone = false;
};

}  // namespace game
