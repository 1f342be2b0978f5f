#include "foundation/save/player_data_model.h"

#include "engine/core/fields.h"

namespace game {

std::shared_ptr<PlayerDataModel> PlayerDataModel::FromJson(std::string_view text) {
    auto model = std::make_shared<PlayerDataModel>();
    engine::FromJson(engine::Json::Parse(text), *model);
    return model;
}

std::string PlayerDataModel::ToJson() const {
    return engine::ToJson(*this).Dump();
}

void PlayerDataModel::Describe(engine::Fields& fields) {
    fields("Heroes", Heroes);
    fields("InventoryProfile", InventoryProfile);
    fields("Currency", Currency);
    fields("Meta", Meta);
    fields("Events", Events);
    fields("Pets", Pets);
    fields("Achievement", Achievement);
    fields("Flags", Flags);
    fields("InfinityTower", InfinityTower);
    fields("Tower", Tower);
    fields("ProcessingData", ProcessingData);
    fields("ProgressProfile", ProgressProfile);
    fields("Purchases", Purchases);
    fields("Bonfire", Bonfire);
    fields("Settings", Settings);
    // Only a model that no save has written yet may be without its main hero.
    const bool written = Meta.lastUpdated != 0 || !Meta.version.empty();
    fields.Check(!written || !Heroes.Heroes.empty(), "a save that has been played holds no hero");
}

}  // namespace game
