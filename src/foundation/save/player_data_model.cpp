#include "foundation/save/player_data_model.h"

#include <fmt/core.h>

#include <unordered_set>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "foundation/save/played.h"
#include "foundation/save/played_save_check.h"
#include "foundation/save/record_fields.h"
#include "foundation/save/save_version.h"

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

/// The most keys that a save may hold beside one another at its top: many times the records of today, for those that
/// later versions add.
constexpr std::size_t MaxRecords = 256;

/// How a save must be read, judged by its `Meta` alone: a played save of a version that emits every needed field must
/// hold them. A newer version may shape its records otherwise; such a save is refused for its version, and kept.
engine::ReadOptions OptionsFor(const engine::Json& save, bool converted) {
    if (save.IsObject()) {
        const auto& records = save.Members();
        // The game writes a few records; a copy of thousands is none that a writer made, and each key would be looked
        // through for every record that is read.
        if (records.size() > MaxRecords)
            throw engine::JsonError(
                fmt::format("holds {} keys, more than the {} a save may", records.size(), MaxRecords));
        // Which of two records would be read is anybody's guess, and no writer repeats one.
        std::unordered_set<std::string_view> keys;
        keys.reserve(records.size());
        for (const auto& record : records) {
            if (!keys.insert(record.key).second)
                throw engine::JsonError(fmt::format("the key \"{}\" is repeated", record.key));
        }
    }
    const engine::Json& stored = save["Meta"];
    MetaModel meta;
    engine::FromJson(stored.IsObject() ? stored : engine::Json::Object(), meta);
    // Every release has written a version with its stamp: read without them, a played save would pass for one from
    // before them all, and the old migrations would run over it.
    if (!converted && !played::Written(meta) && played::SomeHeroPlaced(save))
        throw engine::JsonError("Meta: holds no version or stamp, though a hero has played");
    if (!converted && meta.version.empty() && meta.lastUpdated != 0)
        throw engine::JsonError("Meta.version: is missing from a save that is stamped");
    if (!played::Written(meta) || meta.version.empty()) return {};
    const auto version = SaveVersion::Of(meta.version);
    // Only a well-formed newer version asks for an update; any other text is no version that a writer puts there.
    if (!version) throw engine::JsonError(fmt::format("Meta.version: \"{}\" is no version number", meta.version));
    return {.complete = *version >= SaveVersion::FirstRelease && !SaveVersion::IsNewer(meta.version),
            .version = *version};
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
    std::vector<std::string> mended;
    return FromJsonMended(text, mended);
}

std::shared_ptr<PlayerDataModel> PlayerDataModel::FromJsonMended(std::string_view text,
                                                                 std::vector<std::string>& mended) {
    auto model = std::make_shared<PlayerDataModel>();
    const engine::Json save = engine::Json::Parse(text);
    const engine::ReadOptions options = OptionsFor(save, false);
    engine::FromJson(save, *model, options);
    // A newer version may shape its records otherwise; such a save is refused for its version, and kept as it is.
    if (!SaveVersion::IsNewer(model->Meta.version)) mended = JudgeWholeSave(save, *model, options.complete);
    return model;
}

std::shared_ptr<PlayerDataModel> PlayerDataModel::FromConversion(std::string_view text) {
    auto model = std::make_shared<PlayerDataModel>();
    const engine::Json save = engine::Json::Parse(text);
    OptionsFor(save, true);  // Its version must still be one.
    engine::FromJson(save, *model);
    // What an older build left is mended now, so that the next start reads the save that this one writes unmended.
    JudgeWholeSave(save, *model, false);
    return model;
}

std::string PlayerDataModel::ToJson() const {
    return engine::ToJson(*this).Dump();
}

void PlayerDataModel::Describe(engine::Fields& fields) {
    Needed(fields, "Heroes", Heroes);
    Needed(fields, "InventoryProfile", InventoryProfile);
    Needed(fields, "Currency", Currency);
    fields("Meta", Meta);
    fields("Events", Events);
    Needed(fields, "Pets", Pets);
    Needed(fields, "Achievement", Achievement);
    fields("Flags", Flags);
    fields("InfinityTower", InfinityTower);
    Needed(fields, "Tower", Tower);
    Needed(fields, "ProcessingData", ProcessingData);
    Needed(fields, "ProgressProfile", ProgressProfile);
    Needed(fields, "Purchases", Purchases);
    Needed(fields, "Bonfire", Bonfire);
    fields("Settings", Settings);
    if (!fields.IsReading()) return;
    // Only a model that no save has written yet may be without its main hero. A hero without progress would have the
    // game begin anew over what the file holds.
    const bool written = played::Written(Meta);
    fields.Check(!written || !Heroes.Heroes.empty(), "a save that has been played holds no hero");
    // A newer version may shape its heroes otherwise; such a save is refused for its version, and kept as it is.
    if (written && !SaveVersion::IsNewer(Meta.version)) {
        fields.Check(EachHeroHoldsItsProgress(fields.Source()), "a hero's record holds no Progress with its scene");
    }
    if (Heroes.HasHero(Heroes.LastSelectedHero)) KeepEachCurrencyWhereItBelongs(*this);
}

}  // namespace game
