#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/stats/stat_modification.h"
#include "economy/trading/tradable_base.h"
#include "hero/enhancements/enhancement_type.h"

namespace game {

class EnhancementLogic;
class SpellData;

/// An upgrade with levels, which lots sell and rewards grant: a spell, levels for a spell, stats, or a mere flag.
class EnhancementConfig : public TradableBase {
public:
    /// Throws for an unknown name.
    static EnhancementConfig& GetConfig(const std::string& name);

    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    using TradableBase::Accept;
    bool Accept(IAcquirableVisitor& visitor, float amount) override { return visitor.Acquire(*this, amount); }
    bool Accept(ICheckAcceptablityVisitor& visitor, float amount) override { return visitor.CanAccept(*this, amount); }
    std::string GetName() const override;
    engine::Sprite* GetSprite() const override { return sprite; }
    /// The level held.
    float GetCount() const override;
    TradableDescription GetDescription(int tier) const override;
    int GetMaxTier() const override { return maxLevel; }

    bool IsHeroEnhancement() const { return game::IsHeroEnhancement(enhancementType); }
    /// Whether it grants a spell, as opposed to adding levels to one.
    bool IsSpell() const { return associatedSpell && !addLevelsToSpell; }
    /// Built on first use. Null for one that names no effect.
    EnhancementLogic* Logic() const;

    std::string displayedName;
    std::string description = "Increases %0 by $0";
    /// Its key in the save.
    std::string enchancementName;
    engine::Sprite* sprite = nullptr;
    int maxLevel = 1;
    EnhancementType enhancementType = EnhancementType::Talent;
    bool dummy = false;
    SpellData* associatedSpell = nullptr;
    bool addLevelsToSpell = false;
    std::vector<StatModification> stats;

private:
    mutable std::shared_ptr<EnhancementLogic> _enhancementLogic;
};

/// Every enhancement under "Talents", by name.
class EnhancementDatabase : public engine::Asset {
public:
    void Validate(engine::Problems& problems) override;

    /// Null for an unknown name. Throws when two enhancements share one.
    EnhancementConfig* GetByGuid(const std::string& name);
    const std::vector<EnhancementConfig*>& GetAll();

private:
    void BuildIndex();

    std::vector<EnhancementConfig*> _enhancements;
    std::map<std::string, EnhancementConfig*> _enhancementByGuid;
};

}  // namespace game
