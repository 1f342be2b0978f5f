/*
 * Describes the economy's configs to the engine, checks them, and finds entries in them by guid or
 * currency type. The guid index keeps a map of a folder's assets and refills it when a lookup
 * misses, whereas currencies and recipes are searched in their lists on each call.
 */
#include "economy/configs.h"

#include <algorithm>
#include <set>

#include "economy/currencies/currency.h"
#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "economy/production/recipe.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "foundation/enums.h"

namespace game {

// Reports an empty guid, and each repeat after the first: with guids a, b, a, the third asset is
// named and the first is not.
template <class T>
void GuidIndex<T>::Validate(engine::Problems& problems) {
    std::set<std::string> seen;
    for (const T* asset : engine::Resources::LoadAll<T>(_folder)) {
        if (asset->guid.empty() || !seen.insert(asset->guid).second) {
            problems.Add(asset->Path() + " has no guid of its own");
        }
    }
}

template <class T>
T* GuidIndex<T>::GetItemByKey(const std::string& guid) {
    // A miss may just mean that the index is not filled yet, so it is rebuilt once and asked
    // again. An unknown guid therefore loads the whole folder on each call.
    if (!_byGuid.GetValue(guid)) Rebuild();
    return _byGuid.GetValue(guid);
}

template <class T>
void GuidIndex<T>::Rebuild() {
    // Cleared first so that a rebuild starts from nothing and does not add the same assets again.
    _byGuid.Clear();
    for (T* asset : engine::Resources::LoadAll<T>(_folder)) _byGuid.Add(asset->guid, asset);
}

// The template's bodies are in this source file, so an index of another type needs its own line
// here.
template class GuidIndex<Item>;
template class GuidIndex<LootDrop>;

void CurrencyConfig::Describe(engine::Fields& fields) {
    fields.Required("currencies", _currencies);
}

void CurrencyConfig::Validate(engine::Problems& problems) {
    // Goes through the enum and not the list, so a newly added currency type is reported until the
    // config lists it.
    for (CurrencyType type : engine::EnumValues<CurrencyType>()) {
        if (!Find(type)) problems.Add("the currency " + engine::EnumName(type) + " is not listed");
    }
}

// For callers that need the currency to exist: it throws where `Find` returns null.
Currency& CurrencyConfig::GetCurrencyById(CurrencyType id) const {
    if (Currency* currency = Find(id)) return *currency;
    throw std::out_of_range("There is no currency " + engine::EnumName(id));
}

Currency* CurrencyConfig::Find(CurrencyType id) const {
    const auto found = std::ranges::find(_currencies, id, &Currency::currencyName);
    return found != _currencies.end() ? *found : nullptr;
}

void ProductionConfig::Describe(engine::Fields& fields) {
    fields("recipes", _recipes);
}

Recipe* ProductionConfig::GetRecipeById(const std::string& id) const {
    const auto found = std::ranges::find(_recipes, id, &Recipe::guid);
    // An empty id gives null even if some recipe has an empty guid that would match it.
    return !id.empty() && found != _recipes.end() ? *found : nullptr;
}

void RecipiePage::Describe(engine::Fields& fields) {
    fields.Required("tabName", tabName);
    fields("recipes", recipes);
}

void UpgradeSectionConfig::Describe(engine::Fields& fields) {
    fields.Required("name", name);
    fields("icon", icon);
    fields("upgrades", upgrades);
}

void GemShopConfig::Describe(engine::Fields& fields) {
    fields("groceryLots", GroceryLots);
    fields("sections", UpgradeSections);
}

void DailyGemCardConfig::Describe(engine::Fields& fields) {
    fields("rewards", rewards);
}

}  // namespace game
