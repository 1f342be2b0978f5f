#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"

namespace engine {
class Sprite;
}

namespace game {

/// Something that the bonfire gives while it is hot enough.
class BonfireBonus : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

    bool IsActive() const { return _isActive; }
    void Apply();
    void Remove();

    /// For an anniversary bonus, the phase of the event that it needs.
    float requiredHeat = 0;
    engine::Sprite* Icon = nullptr;
    std::string BonusName;
    std::string Description;

protected:
    /// A kind's own work, which follows the event.
    virtual void OnApply() {}
    virtual void OnRemove() {}

private:
    bool _isActive = false;
};

/// The bonuses of a list that are in force at some heat.
class ActiveBonuses {
public:
    /// Applies and removes bonuses, in order, to match the heat. With `force`, those in force are applied anew.
    void Update(const std::vector<BonfireBonus*>& bonuses, float heat, bool force = false);

private:
    std::vector<BonfireBonus*> _active;
};

}  // namespace game
