#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/enums.h"

namespace game {

class EnhancementTreeUI;
class TalentTreeScriptableObject;

/// Hands a tree to the first of its screens when asked to pick.
class EnhancementTreeSetter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual void PickTree();

    TalentTreeScriptableObject* defaultTree = nullptr;
    /// By tier.
    std::vector<engine::Handle<EnhancementTreeUI>> enhancementTrees;

protected:
    /// Throws for a tier without a screen.
    void SetTree(const TalentTreeScriptableObject& tree, int tier);
};

/// The tree of one class, and the screen that shows it.
struct ClassTalentTree {
    void Describe(engine::Fields& fields);

    PlayerClass playerClass = PlayerClass::Novice;
    int tier = 0;
    TalentTreeScriptableObject* tree = nullptr;
};

/// Picks the novice tree, and beside it the tree of the hero's class.
class TalentTreeSetter : public EnhancementTreeSetter {
public:
    void Describe(engine::Fields& fields) override;
    void PickTree() override;

    std::vector<ClassTalentTree> classTalentTrees;

private:
    const ClassTalentTree* EntryFor(PlayerClass playerClass) const;
};

}  // namespace game
