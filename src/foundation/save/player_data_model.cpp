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

void PlayerDataModel::Describe(engine::Fields& f) {
    f("Heroes", Heroes);
    f("InventoryProfile", InventoryProfile);
    f("Currency", Currency);
    f("Meta", Meta);
    f("Events", Events);
    f("Pets", Pets);
    f("Achievement", Achievement);
    f("Flags", Flags);
    f("InfinityTower", InfinityTower);
    f("Tower", Tower);
    f("ProcessingData", ProcessingData);
    f("ProgressProfile", ProgressProfile);
    f("Purchases", Purchases);
    f("Bonfire", Bonfire);
    f("Settings", Settings);
}

}  // namespace game
