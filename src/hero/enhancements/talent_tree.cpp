/*
 * Reads a talent tree from content and reports one that is empty or repeats a lot.
 */
#include "hero/enhancements/talent_tree.h"

#include <set>

#include "economy/trading/market_lot.h"
#include "engine/render/sprite.h"

namespace game {

void TalentTreeScriptableObject::Describe(engine::Fields& fields) {
    fields.Required("tabName", tabName);
    fields("icon", icon);
    fields.Required("tree", tree);
}

void TalentTreeScriptableObject::Validate(engine::Problems& problems) {
    if (tree.empty()) problems.Add("the tree has no lots");
    // A set drops repeats: lots A, B, A give 2 against 3 entries.
    if (std::set(tree.begin(), tree.end()).size() != tree.size()) problems.Add("the tree lists a lot twice");
}

}  // namespace game
