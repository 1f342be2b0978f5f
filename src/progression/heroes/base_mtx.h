#pragma once

#include <string>
#include <vector>

#include "economy/trading/tradable_base.h"

namespace engine {
class AnimatorController;
}

namespace game {

class ArrowSkin;

/// A cosmetic. Granting it unlocks it for the account and puts it on the current hero.
class BaseMtx : public TradableBase {
public:
    void Describe(engine::Fields& fields) override;

    using TradableBase::Accept;
    bool Accept(IAcquirableVisitor& visitor, float amount) override;
    std::string GetName() const override { return displayName; }
    engine::Sprite* GetSprite() const override { return icon; }
    float GetCount() const override { return 1; }
    TradableDescription GetDescription(int) const override { return {.Name = displayName}; }
    int GetMaxTier() const override { return 1; }

    /// These change the hero's look, and do nothing while the hero has no view.
    virtual void Apply() const = 0;
    virtual void Reset() const = 0;

    /// Its identity in the save.
    std::string mtxId;
    std::string displayName;
    engine::Sprite* icon = nullptr;
    engine::Sprite* image = nullptr;
};

/// Replaces the hero's body, weapons and arrows.
class SkinMtx : public BaseMtx {
public:
    void Describe(engine::Fields& fields) override;
    void Apply() const override;
    void Reset() const override;

    engine::AnimatorController* characterController = nullptr;
    engine::AnimatorController* weaponsController = nullptr;
    ArrowSkin* arrowSkin = nullptr;
};

/// Gives the hero wings.
class WingsMtx : public BaseMtx {
public:
    void Describe(engine::Fields& fields) override;
    void Apply() const override;
    void Reset() const override;

    engine::AnimatorController* wingsAnimator = nullptr;
    bool haveTaunt = false;
};

/// Every cosmetic of the game.
class MtxConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Null for an unknown id.
    BaseMtx* GetMtxById(const std::string& id) const;

    std::vector<BaseMtx*> mtxList;
};

}  // namespace game
