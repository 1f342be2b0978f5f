#include <fmt/core.h>

#include <filesystem>

#include "app/content_types.h"
#include "content_check/proofs.h"
#include "engine/assets/content_check.h"
#include "engine/assets/resources.h"
#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/runtime.h"
#include "online/store/coupon_list.h"
#include "server/reward_catalogue.h"

namespace {

/// Writes the list of what a coupon may grant, which the server reads, or says when it is not the content's.
std::vector<std::string> CheckCouponRewards(const engine::RuntimeOptions& options, const std::string& writeTo) {
    const std::string text = game::CouponRewardsText();
    if (!writeTo.empty()) {
        engine::WriteFileSafely(writeTo, text);
        return {};
    }
    const std::string file = options.contentFolder + "/" + server::RewardListFile;
    if (engine::ReadFile(file) == text) return {};
    return {fmt::format("{}: not what the content lets a coupon grant; write it with content-check --write-rewards {}",
                        file, file)};
}

int Check(const engine::RuntimeOptions& options, const std::string& writeRewards) {
    engine::Runtime runtime(options);
    game::RegisterContentTypes();

    std::vector<std::string> problems = engine::CheckContent();
    if (problems.empty()) problems = content_check::ProveAll();
    if (problems.empty()) problems = CheckCouponRewards(options, writeRewards);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} assets, {} problems\n", engine::Resources::Instance->PathsUnder("").size(), problems.size());
    runtime.Shutdown();
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RuntimeOptions options{.contentFolder = engine::BesidePrograms("content")};
    engine::CommandLine commandLine("Loads all of Hearthward's content and reports what is wrong with it");
    commandLine.Add("--content", options.contentFolder, "Another content folder");
    std::string writeRewards;
    commandLine.Add("--write-rewards", writeRewards,
                    "Write the list of what a coupon may grant, which the server reads");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    options.dataFolder = std::filesystem::temp_directory_path() / ("hearthward-" + engine::SecureRandomHex(12));
    int status = 1;
    try {
        status = Check(options, writeRewards);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
    return status;
}
