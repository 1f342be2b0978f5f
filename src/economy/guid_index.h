#pragma once

#include "engine/assets/asset.h"
#include "engine/core/published.h"
#include "foundation/util/dict_list.h"

namespace game {

class Item;
class LootDrop;

/// Finds the assets of one folder by the guid that saves know them by. Being in the folder is enough to be found.
template <class T>
class GuidIndex : public engine::Asset {
public:
    /// Reports a guid that two assets share.
    void Validate(engine::Problems& problems) override;
    /// Null for an unknown guid.
    T* GetItemByKey(const std::string& guid);
    /// Loads the whole folder. Throws for a broken asset.
    void Rebuild();

protected:
    explicit GuidIndex(std::string folder) : _folder(std::move(folder)) {}

private:
    std::string _folder;
    DictList<std::string, T*> _byGuid;
};

/// Every item under "Items/".
class ItemsConfig : public GuidIndex<Item>, public engine::Published<ItemsConfig> {
public:
    ItemsConfig() : GuidIndex("Items") {}
};

/// Every loot table under "Enemies/".
class LootDropConfig : public GuidIndex<LootDrop>, public engine::Published<LootDropConfig> {
public:
    LootDropConfig() : GuidIndex("Enemies") {}
};

}  // namespace game
