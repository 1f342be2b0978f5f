#pragma once

#include "foundation/save/account_models.h"
#include "foundation/save/hero_model.h"

namespace game {

/// All progress of one account. Services change their part in place, and it is always written whole.
struct PlayerDataModel {
    HeroesModel Heroes;
    InventoryModel InventoryProfile;
    CurrencyModel Currency;
    MetaModel Meta;
    EventsModel Events;
    PetsModel Pets;
    AchievementsModel Achievement;
    FlagsModel Flags;
    InfinityTowerData InfinityTower;
    TowerData Tower;
    game::ProcessingData ProcessingData;
    ProgressProfileModel ProgressProfile;
    PurchasesModel Purchases;
    BonfireData Bonfire;
    SettingsModel Settings;

    /// Throws `engine::JsonError` for a text that is no save. A played save must hold what every writer of its version
    /// emits, and answer to the rules over the whole save (played_save_check.h).
    static std::shared_ptr<PlayerDataModel> FromJson(std::string_view text);
    /// The same, telling what a rule over the whole save made whole, one line apiece.
    static std::shared_ptr<PlayerDataModel> FromJsonMended(std::string_view text, std::vector<std::string>& mended);
    /// The same for a model that a conversion has only just made, which no writer has emitted yet.
    static std::shared_ptr<PlayerDataModel> FromConversion(std::string_view text);
    std::string ToJson() const;
    void Describe(engine::Fields& fields);
};

}  // namespace game
