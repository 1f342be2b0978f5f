#include "foundation/save/player_data_model.h"

#include <fmt/core.h>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/version.h"
#include "engine/scene/runtime.h"

namespace game {
namespace {

/// Every hero that a save has written holds its progress, with the scene it stands in, even one never played.
bool EachHeroHoldsItsProgress(const engine::Json& save) {
    const engine::Json& heroes = save["Heroes"]["Heroes"];
    if (!heroes.IsArray()) return true;
    return std::ranges::all_of(heroes.Items(), [](const engine::Json& hero) {
        return hero.IsObject() && hero["Progress"].IsObject() && hero["Progress"]["scene"].IsString();
    });
}

bool IsOfNewerVersion(const std::string& version) {
    const auto app =
        engine::Runtime::Instance ? engine::Version::Parse(engine::Runtime::Instance->AppVersion()) : std::nullopt;
    const auto save = engine::Version::Parse(version);
    return app && save && *save > *app;
}

/// Moves each record that sits in the other's list to where the currency is kept, adding to a record already there, so
/// that no balance is left where nobody looks. The migration of saves from before the split does the same.
void KeepEachCurrencyWhereItBelongs(PlayerDataModel& model) {
    auto& ofAccount = model.Currency.Currencies;
    HeroModel& current = *model.Heroes.Heroes.at(model.Heroes.LastSelectedHero);
    const auto moveOut = [](auto& from, auto& to, bool toHero, std::string_view whose) {
        for (auto record = from.begin(); record != from.end();) {
            if ((*record)->IsHeroCurrency() != toHero) {
                ++record;
                continue;
            }
            engine::Log::Warning(fmt::format("{} held {}, which is kept elsewhere; it is moved there", whose,
                                             engine::EnumName((*record)->name)));
            const auto same = std::ranges::find(to, (*record)->name, &CurrencyData::name);
            if (same == to.end()) {
                to.push_back(*record);
            } else {
                (*same)->Absorb(**record);
            }
            record = from.erase(record);
        }
    };
    moveOut(ofAccount, current.Currencies, true, "The account's Currencies");
    for (const auto& hero : model.Heroes.Heroes) moveOut(hero->Currencies, ofAccount, false, "A hero's Currencies");
}

}  // namespace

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
    if (!fields.IsReading()) return;
    // Only a model that no save has written yet may be without its main hero. A hero without progress would have the
    // game begin anew over what the file holds.
    const bool written = Meta.lastUpdated != 0 || !Meta.version.empty();
    fields.Check(!written || !Heroes.Heroes.empty(), "a save that has been played holds no hero");
    // A newer version may shape its heroes otherwise; such a save is refused for its version, and kept as it is.
    if (written && !IsOfNewerVersion(Meta.version)) {
        fields.Check(EachHeroHoldsItsProgress(fields.Source()), "a hero's record holds no Progress with its scene");
    }
    if (Heroes.HasHero(Heroes.LastSelectedHero)) KeepEachCurrencyWhereItBelongs(*this);
}

}  // namespace game
