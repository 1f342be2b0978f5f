#include "foundation/save_spoils.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace game {
namespace {

using engine::Json;

/// Records whose keys are the player's own things rather than fields.
bool IsMap(std::string_view key) {
    static constexpr std::string_view Maps[] = {
        "Enhancements",          "equipment",         "activeQuests",      "killStatistics",    "cards",
        "vendorBoughtItemsList", "AchievementStates", "ConditionProgress", "ActiveDailyQuests", "outputCount"};
    return std::ranges::find(Maps, key) != std::end(Maps);
}

void Collect(const Json& json, std::vector<std::string>& steps, bool isMap, std::vector<Target>& targets) {
    const auto visit = [&](std::string step, const Json& value, Place place, bool valueIsMap) {
        steps.push_back(std::move(step));
        targets.push_back({fmt::format("{}", fmt::join(steps, ".")), steps, place});
        Collect(value, steps, valueIsMap, targets);
        steps.pop_back();
    };
    if (json.IsObject()) {
        // The vendor's map holds a map of its items.
        const bool entriesAreMaps = !steps.empty() && steps.back() == "vendorBoughtItemsList";
        for (const auto& [key, value] : json.Members())
            visit(key, value, isMap ? Place::Entry : Place::Field, isMap ? entriesAreMaps : IsMap(key));
    } else if (json.IsArray()) {
        std::vector<std::size_t> records;
        for (std::size_t i = 0; i < json.Items().size(); ++i) {
            if (json.Items()[i].IsObject()) records.push_back(i);
        }
        if (records.size() > 4) records = {records.front(), records.back()};
        for (const std::size_t i : records) visit(std::to_string(i), json.Items()[i], Place::Element, false);
    }
}

const std::string& Last(const Target& target) {
    return target.steps.back();
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::vector<Target> TargetsOf(const Json& save) {
    std::vector<Target> targets;
    std::vector<std::string> steps;
    Collect(save, steps, false, targets);
    return targets;
}

bool Apply(Json& save, const Target& target, Spoil spoil) {
    Json* parent = &save;
    for (std::size_t i = 0; i + 1 < target.steps.size(); ++i) {
        parent = parent->IsArray() ? &parent->Items().at(std::stoul(target.steps[i])) : parent->Find(target.steps[i]);
    }
    const std::string& key = Last(target);
    Json& value = parent->IsArray() ? parent->Items().at(std::stoul(key)) : *parent->Find(key);
    switch (spoil) {
        case Spoil::Remove:
            // A record gone from a list, or an entry from a map, is a player who has less.
            if (target.place != Place::Field) return false;
            parent->Remove(key);
            return true;
        case Spoil::Null:
            if (target.place == Place::Entry && !value.IsObject()) return false;
            value = Json();
            return true;
        case Spoil::Empty:
            if (value.IsObject() && !value.Members().empty()) {
                value = Json::Object();
            } else if (value.IsArray() && !value.Items().empty()) {
                value = Json::Array();
            } else if (value.IsString() && !value.AsString().empty()) {
                value = "";
            } else {
                return false;
            }
            return true;
        case Spoil::WrongType:
            if (value.IsNull()) return false;
            value = value.IsBool() ? Json("yes") : Json(true);
            return true;
        case Spoil::Above:
        case Spoil::Below:
        case Spoil::FarBelow:
            if (!value.IsNumber()) return false;
            value = spoil == Spoil::Above ? Json(1e300) : spoil == Spoil::Below ? Json(-7) : Json(-1e300);
            return true;
        case Spoil::Repeated: {
            if (target.place == Place::Element) return false;
            // The first of the two holds nothing, as when a writer had written the key twice.
            auto& members = parent->Members();
            const auto at = std::ranges::find(members, key, &Json::Member::key);
            Json nothing = value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : value;
            members.insert(at, {key, std::move(nothing)});
            return true;
        }
    }
    return false;
}

bool IsWhatAWriterEmits(const Json& sound, const Target& target, Spoil spoil) {
    const std::string& key = Last(target);
    const auto& steps = target.steps;
    const bool ofHero = steps.size() > 3 && steps[0] == "Heroes" && steps[1] == "Heroes";
    // The bag of a hero other than the selected one is left out once it is empty, so its absence tells nothing.
    if (ofHero && steps.size() == 4 && key == "inventory" && (spoil == Spoil::Remove || spoil == Spoil::Empty) &&
        sound["Heroes"]["LastSelectedHero"].AsInt64() != std::stoll(steps[2]))
        return true;
    // The strength of an effect may be of either sign, and so may the gold that an enemy of a low level pays while the
    // hero is away. A smelting that began long ago, as dates that old conversions left, finishes at its load: the bars
    // come early, and nothing is lost.
    if (IsOneOf(key, {"value", "GoldPerHour", "startTime"}) && spoil == Spoil::Below) return true;
    // The selected hero may stand where it was sent before that scene has loaded and been counted.
    if (ofHero && steps.size() == 5 && key == "visitedScenes" && spoil == Spoil::Empty &&
        sound["Heroes"]["LastSelectedHero"].AsInt64() == std::stoll(steps[2]))
        return true;
    // A hero only created has its lists empty.
    if (spoil == Spoil::Empty && ofHero &&
        sound["Heroes"]["Heroes"].Items().at(std::stoul(steps[2]))["Progress"]["scene"] == Json("0"))
        return true;
    const std::string& parent = target.steps.size() > 1 ? target.steps[target.steps.size() - 2] : key;
    switch (spoil) {
        case Spoil::Null:
            // An empty slot; a writer leaves out any other field that holds nothing.
            if (target.place == Place::Element) return IsOneOf(parent, {"inventory", "stash"});
            return target.place == Place::Entry && parent == "equipment";
        case Spoil::Remove:
            // A choice that is absent, an account not yet named, texts left out when empty.
            return IsOneOf(key, {"tpTickets",        "dateCreatedUtc",   "lastReset",
                                 "lastTicket",       "rewards7duration", "anniversaryEventData",
                                 "easterEventData",  "octoberEventData", "summerEventData",
                                 "Durability",       "RerolledStat",     "activeProcess",
                                 "GoldPerHour",      "KillsPerHour",     "XpPerHour",
                                 "playFabId",        "skinGuid",         "action",
                                 "entityUniqueName", "_lootDropGuid",    "_statGuid"});
        case Spoil::Empty:
            // What a player may have none of.
            return IsOneOf(key, {"cards",
                                 "vendorBoughtItemsList",
                                 "Enhancements",
                                 "activeQuests",
                                 "killStatistics",
                                 "activeEffects",
                                 "tempStorage",
                                 "EquippedMtx",
                                 "purchasedBundles",
                                 "offersReceived",
                                 "sentEvents",
                                 "queuesCollections",
                                 "productionQueues",
                                 "outputCount",
                                 "ActiveDailyQuests",
                                 "CompletedDailyQuests",
                                 "ConditionProgress",
                                 "petSaveData",
                                 "timedPerks",
                                 "AchievementStates",
                                 "playFabId",
                                 "skinGuid",
                                 "_statGuid",
                                 "_lootDropGuid",
                                 "action",
                                 "entityUniqueName"}) ||
                   target.place == Place::Entry;
        default: return false;
    }
}

namespace {

/// What play updates by itself: time stamps, and the health and mana that it refills; and once it has run, the time
/// played, the essence that the tower yields and the bonfire's fuel.
bool UpdatedByPlay(std::string_view key, bool played) {
    return IsOneOf(key, {"lastUpdated", "LastVisited", "dateCreatedUtc", "lastReset", "lastTicket", "lastPetEggUtc",
                         "lastAccountOfflineUpdated", "Health", "Mana"}) ||
           (played && IsOneOf(key, {"playtime", "essence", "fuel"}));
}

std::size_t Filled(const Json& list) {
    std::size_t filled = list.Items().size();
    while (filled > 0 && list.Items()[filled - 1].IsNull()) --filled;
    return filled;
}

/// What a writer leaves out.
bool HoldsNothing(const Json& value) {
    return value.IsNull() || (value.IsString() && value.AsString().empty()) ||
           (value.IsArray() && Filled(value) == 0) || (value.IsObject() && value.Members().empty());
}

void Compare(const Json& expected, const Json& actual, const std::string& path, bool played,
             std::vector<std::string>& out) {
    if (out.size() >= 5) return;
    if (expected.IsObject() && actual.IsObject()) {
        for (const auto& [key, value] : expected.Members()) {
            if (UpdatedByPlay(key, played)) continue;
            const Json* other = actual.Find(key);
            if (other) {
                Compare(value, *other, path + key + ".", played, out);
            } else if (!HoldsNothing(value)) {
                out.push_back(path + key + " is gone");
            }
        }
        for (const auto& [key, value] : actual.Members()) {
            if (!UpdatedByPlay(key, played) && !expected.Find(key) && !HoldsNothing(value))
                out.push_back(path + key + " is new");
        }
    } else if (expected.IsArray() && actual.IsArray() && Filled(expected) == Filled(actual)) {
        // Empty slots at the end hold nothing, and are left out.
        for (std::size_t i = 0; i < Filled(expected); ++i)
            Compare(expected.Items()[i], actual.Items()[i], fmt::format("{}{}.", path, i), played, out);
    } else if (!(expected == actual)) {
        out.push_back(fmt::format("{} is {}, not {}", path.empty() ? "the save" : path.substr(0, path.size() - 1),
                                  actual.Dump().substr(0, 80), expected.Dump().substr(0, 80)));
    }
}

}  // namespace

std::string Differences(const Json& expected, const Json& actual, bool played) {
    std::vector<std::string> out;
    Compare(expected, actual, "", played, out);
    return fmt::format("{}", fmt::join(out, "; "));
}

}  // namespace game
