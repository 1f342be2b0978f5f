/*
 * Decides which talent tree goes to which screen. PickTree is the way in: the base class hands its
 * default tree to tier 0, while TalentTreeSetter goes by the hero's class and falls back to the
 * base. Both end in SetTree, which uses the tier as an index into enhancementTrees.
 */
#include "screens/progression/talents/tree_setters.h"

#include <fmt/format.h>

#include <algorithm>

#include "hero/enhancements/talent_tree.h"
#include "hero/player_class_service.h"
#include "screens/progression/talents/enhancement_tree_ui.h"

namespace game {

void EnhancementTreeSetter::Describe(engine::Fields& fields) {
    fields("defaultTree", defaultTree);
    fields.Required("enhancementTrees", enhancementTrees);
}

void EnhancementTreeSetter::PickTree() {
    if (defaultTree) SetTree(*defaultTree, 0);
}

void EnhancementTreeSetter::SetTree(const TalentTreeScriptableObject& tree, int tier) {
    if (tier < 0 || tier >= std::ssize(enhancementTrees)) {
        throw std::out_of_range(fmt::format("Tier out of bounds ({}. Count:{})", tier, enhancementTrees.size()));
    }
    enhancementTrees[tier]->SetTree(tree);
}

void ClassTalentTree::Describe(engine::Fields& fields) {
    fields("playerClass", playerClass);
    fields("tier", tier);
    fields.Required("tree", tree);
}

void TalentTreeSetter::Describe(engine::Fields& fields) {
    EnhancementTreeSetter::Describe(fields);
    fields("classTalentTrees", classTalentTrees);
    // PickTree dereferences this entry whenever the hero's class has an entry in the list.
    fields.Check(EntryFor(PlayerClass::Novice) != nullptr, "classTalentTrees needs an entry for Novice");
}

const ClassTalentTree* TalentTreeSetter::EntryFor(PlayerClass playerClass) const {
    // The first match wins if a class is listed twice.
    const auto found = std::ranges::find(classTalentTrees, playerClass, &ClassTalentTree::playerClass);
    return found == classTalentTrees.end() ? nullptr : &*found;
}

void TalentTreeSetter::PickTree() {
    const ClassTalentTree* own = EntryFor(PlayerClassService::Instance->CurrentClass());
    if (!own) return EnhancementTreeSetter::PickTree();
    const ClassTalentTree* novice = EntryFor(PlayerClass::Novice);
    SetTree(*novice->tree, novice->tier);
    // For a Novice both lookups give the same entry, so its tree is built once. If the two entries
    // share a tier, the class tree replaces the novice one.
    if (own != novice) SetTree(*own->tree, own->tier);
}

}  // namespace game
