/*
 * Defines the common interface through which enhancements take effect, with one class for each
 * kind: a flag, a granted spell, added spell levels and stat modifiers. The enhancement config
 * chooses the class and owns the object, and the service calls Execute and Remove on it as levels
 * change. The objects do not store the level, which is passed in on each call.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/stats/stat_modification.h"
#include "economy/trading/tradable_description.h"
#include "engine/core/object.h"

namespace game {

class SpellData;

/// What an enhancement does at a level, and how it reads.
class EnhancementLogic : public engine::Object {
public:
    // Takes the full level held, not the increase, and may be called again with no Remove between.
    virtual void Execute(int level) = 0;
    // Has to cope with an effect that was not applied, since callers do not check first.
    virtual void Remove() = 0;
    virtual std::string GetName() const = 0;
    // Describes the level passed in, which need not be the one held.
    virtual TradableDescription GetDescription(int level) const = 0;
};

/// Does nothing by itself: others ask for its level.
class DummyEnhancementLogic : public EnhancementLogic {
public:
    DummyEnhancementLogic(std::string name, std::string description)
        : _name(std::move(name)), _description(std::move(description)) {}

    // The level still reaches the save through the service, so it can be asked for although
    // nothing happens here.
    void Execute(int) override {}
    void Remove() override {}
    std::string GetName() const override { return _name; }
    TradableDescription GetDescription(int) const override { return {.Name = _name, .Text = _description}; }

private:
    std::string _name, _description;
};

/// Grants a spell at its level.
class SpellEnhancementLogic : public EnhancementLogic {
public:
    explicit SpellEnhancementLogic(const SpellData& spell) : _spellData(spell) {}

    void Execute(int level) override;
    void Remove() override;
    std::string GetName() const override;
    TradableDescription GetDescription(int level) const override;

private:
    // Held by reference, so the spell data must outlive this object.
    const SpellData& _spellData;
};

/// Adds its level to a spell's.
class UpgradeSpellEnhancementLogic : public EnhancementLogic {
public:
    UpgradeSpellEnhancementLogic(const SpellData& spell, std::string name)
        : _spellData(spell), _name(std::move(name)) {}

    void Execute(int level) override;
    void Remove() override;
    std::string GetName() const override { return _name; }
    TradableDescription GetDescription(int level) const override;

private:
    // The spell that receives the levels, not one that this object grants. It is not owned.
    const SpellData& _spellData;
    std::string _name;
};

/// Modifies stats. Applying it again replaces its modifiers.
class StatEnhancementLogic : public EnhancementLogic {
public:
    StatEnhancementLogic(std::vector<StatModification> modifications, std::string name, std::string description)
        : _modifications(std::move(modifications)), _name(std::move(name)), _description(std::move(description)) {}

    void Execute(int level) override;
    void Remove() override;
    std::string GetName() const override { return _name; }
    TradableDescription GetDescription(int level) const override;

private:
    // An own copy, which stays unscaled: Execute passes the level along with each modification.
    std::vector<StatModification> _modifications;
    std::string _name, _description;
};

}  // namespace game
