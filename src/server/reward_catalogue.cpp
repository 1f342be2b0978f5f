#include "server/reward_catalogue.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr std::string_view PackSuffix = ".pack.json";
const std::set<std::string> None;

Json ReadJson(const fs::path& file) {
    const auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Json::Parse(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// Each asset in the files under `folder`, as the game loads them: a pack holds one a member, whose fields that it
/// lacks come from its "$each", and any other file is one. Calls `visit(name, asset)`, where `name` is the
/// asset's path below the content folder.
template <class Visit>
void ForEachAsset(const fs::path& content, const std::string& folder, Visit visit) {
    if (!fs::is_directory(content / folder))
        throw std::runtime_error("There is no folder " + (content / folder).string());
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(".json")) continue;
        const Json json = ReadJson(entry.path());
        const std::string place = fs::relative(entry.path().parent_path(), content).generic_string();
        if (!file.ends_with(PackSuffix)) {
            visit(place + "/" + file.substr(0, file.size() - 5), json);
            continue;
        }
        const Json& each = json["$each"];
        for (const Json::Member& member : json.Members()) {
            if (member.key == "$each") continue;
            Json asset = member.value;
            if (each.IsObject()) {
                for (const Json::Member& field : each.Members()) {
                    if (!asset.Find(field.key)) asset.Set(field.key, field.value);
                }
            }
            visit(place + "/" + member.key, asset);
        }
    }
}

}  // namespace

RewardCatalogue RewardCatalogue::FromContent(const std::string& contentFolder) {
    const fs::path content(contentFolder);
    RewardCatalogue catalogue;
    // A currency's name is the last part of its path in the list.
    const Json currencies = ReadJson(content / "Configs/CurrencyConfig.json");
    for (const Json& currency : currencies["currencies"].Items()) {
        const std::string& path = currency.AsString();
        catalogue._ids["currency"].insert(path.substr(path.rfind('/') + 1));
    }
    ForEachAsset(content, "Items", [&](const std::string&, const Json& asset) {
        if (asset["guid"].IsString()) catalogue._ids["item"].insert(asset["guid"].AsString());
    });
    ForEachAsset(content, "Talents", [&](const std::string&, const Json& asset) {
        if (asset["type"].IsString() && asset["type"].AsString() == "EnhancementConfig") {
            catalogue._ids["enhancement"].insert(asset["enchancementName"].AsString());
        }
    });
    // Two cosmetics used to be enhancements, and old coupons still call them so.
    catalogue._ids["enhancement"].insert({"luna-skin", "wings0"});
    // The cosmetics are those that the list names.
    std::set<std::string> listed, folders;
    const Json cosmetics = ReadJson(content / "Configs/MtxConfig.json");
    for (const Json& mtx : cosmetics["mtxList"].Items()) {
        listed.insert(mtx.AsString());
        folders.insert(mtx.AsString().substr(0, mtx.AsString().find('/')));
    }
    for (const std::string& folder : folders) {
        ForEachAsset(content, folder, [&](const std::string& name, const Json& asset) {
            if (listed.contains(name) && asset["mtxId"].IsString())
                catalogue._ids["mtx"].insert(asset["mtxId"].AsString());
        });
    }
    return catalogue;
}

std::string RewardCatalogue::ProblemOf(const CouponReward& reward) const {
    const auto kind = _ids.find(reward.type);
    if (kind == _ids.end()) {
        return fmt::format(
            "The reward \"{}:{}\" has a type that the game does not know; it is currency, item, "
            "enhancement or mtx",
            reward.type, reward.id);
    }
    if (!kind->second.contains(reward.id)) {
        return fmt::format("The game's content has no {} \"{}\"", reward.type, reward.id);
    }
    return {};
}

void CheckRewards(const Coupon& coupon, const RewardCatalogue& catalogue) {
    // Its own rules first, so that no message below shows a control character.
    CheckText(coupon);
    for (const CouponReward& reward : coupon.rewards) {
        if (std::string problem = catalogue.ProblemOf(reward); !problem.empty()) {
            throw std::invalid_argument(fmt::format("{}, so the coupon {} is not added", problem, coupon.code));
        }
    }
}

const std::set<std::string>& RewardCatalogue::IdsOf(std::string_view kind) const {
    const auto found = _ids.find(kind);
    return found == _ids.end() ? None : found->second;
}

}  // namespace server
