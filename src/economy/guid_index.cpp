/*
 * Finds assets by guid in a map filled on demand: a miss reloads the whole folder and asks once
 * more, so an unknown guid costs a full load on each call.
 */
#include "economy/guid_index.h"

#include <set>

#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "engine/assets/resources.h"

namespace game {

template <class T>
void GuidIndex<T>::Validate(engine::Problems& problems) {
    std::set<std::string> seen;
    for (const T* asset : engine::Resources::LoadAll<T>(_folder)) {
        // An empty guid is reported even once; of two assets sharing a guid, the later one is
        // named.
        if (asset->guid.empty() || !seen.insert(asset->guid).second) {
            problems.Add(asset->Path() + " has no guid of its own");
        }
    }
}

template <class T>
T* GuidIndex<T>::GetItemByKey(const std::string& guid) {
    if (!_byGuid.GetValue(guid)) Rebuild();
    return _byGuid.GetValue(guid);
}

template <class T>
void GuidIndex<T>::Rebuild() {
    _byGuid.Clear();
    for (T* asset : engine::Resources::LoadAll<T>(_folder)) _byGuid.Add(asset->guid, asset);
}

// The template bodies live in this source file, so a new asset type needs its own line here to
// link.
template class GuidIndex<Item>;
template class GuidIndex<LootDrop>;

}  // namespace game
