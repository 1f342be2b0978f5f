/*
 * Loads the ids of the known rewards from a JSON list into one set for each kind, and checks
 * coupons against them. FromContent fills the sets, and the other methods only read them.
 * ProblemOf words a problem as text, which CheckRewards turns into an exception at the first
 * reward that has one.
 */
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

// IdsOf returns a reference, so an unknown kind needs an empty set that outlives the call.
const std::set<std::string> None;

}  // namespace

RewardCatalogue RewardCatalogue::FromContent(const std::string& contentFolder) {
    const fs::path file = fs::path(contentFolder) / RewardListFile;
    const auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    RewardCatalogue catalogue;
    try {
        const Json list = Json::Parse(*text);
        for (const char* kind : RewardKinds) {
            // Indexing creates the set even when the list has no ids under this kind, so ProblemOf
            // then reports the id, not the type, as unknown.
            std::set<std::string>& ids = catalogue._ids[kind];
            for (const Json& id : list[kind].Items()) ids.insert(id.AsString());
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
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
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = _ids.find(kind);
    return found == _ids.end() ? None : found->second;
}

}  // namespace server
