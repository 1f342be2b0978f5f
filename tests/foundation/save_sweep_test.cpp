#include <fmt/ranges.h>

#include <filesystem>

#include "foundation/fixtures.h"
#include "foundation/rich_save.h"
#include "foundation/save_spoils.h"
#include "server/database.h"

// A sample of the spoiled copies of the rich save, with every way of spoiling one, played through the real start as the
// device's copy and as the cloud's. Either the copy is refused, kept byte for byte and the player told, and the other
// copy plays whole; or it plays whole. Either way the saves written afterwards are the one that the game wrote.
namespace game {
namespace {

using engine::Json;

constexpr char CloudQuery[] = "SELECT value FROM user_data WHERE key = 'PlayerData'";

server::Database ServerOf(const std::string& dataFolder) {
    return server::Database(dataFolder + "/server", server::Durability::ProcessCrash);
}

struct SpoilRun {
    Target target;
    Spoil spoil;
};

/// The runs of one shard: of every way of spoiling every key path, one in so many, so that each way comes in turn.
constexpr int Shards = 6, Stride = 23;

std::vector<SpoilRun> RunsOf(const Json& sound, int shard) {
    std::vector<SpoilRun> runs;
    int index = 0;
    const std::vector<Target> targets = TargetsOf(sound);
    for (const Spoil spoil : AllSpoils) {
        for (const Target& target : targets) {
            Json save = sound;
            if (!Apply(save, target, spoil)) continue;
            if (index++ % (Shards * Stride) == shard * Stride) runs.push_back({target, spoil});
        }
    }
    return runs;
}

/// Plays the spoiled copy from a fresh copy of the rich save's folder, and checks the outcome.
void PlaySpoiled(Copy copy, const SpoilRun& run) {
    const RichSave& rich = TheRichSave();
    const bool local = copy == Copy::Local;
    const Json sound = local ? rich.model : Json::Parse(rich.cloud);
    Json save = sound;
    // Whichever copy is spoiled is the one that the start would choose.
    Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + (local ? 30 : 10) * engine::TimeSpan::TicksPerSecond;
    ASSERT_TRUE(Apply(save, run.target, run.spoil));
    SCOPED_TRACE(
        fmt::format("{} {} in the {} copy", run.target.path, SpoilName(run.spoil), local ? "device's" : "cloud's"));

    const support::TemporaryFolder folder;
    std::filesystem::copy(rich.folder, folder.Path(), std::filesystem::copy_options::recursive);
    const std::string text = local ? DataFileHandlerService::Crypt(save.Dump()) : save.Dump();
    if (local) {
        engine::WriteFileSafely(folder.Path() + "/data.sav", text);
    } else {
        ASSERT_EQ(ServerOf(folder.Path()).Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {text}), 1);
    }

    support::CapturedLog log;
    playtest::Driver game(InFolder(folder));
    game.Until("the title", [&] { return game.IsShown("tap-awaiter") || game.IsShown("new-game-button"); });
    const std::string told = game.IsShown("error-msg") ? game.TextOf("error-msg") : "";
    game.Start(playtest::SaveChoice::LocalIfAsked);

    const std::string keptAs = folder.Path() + (local ? "/data.sav.damaged" : "/data.sav.cloud");
    const bool refused = engine::FileExists(keptAs);
    if (refused) {
        EXPECT_EQ(engine::ReadFile(keptAs), text) << "kept byte for byte";
        EXPECT_THAT(told, testing::HasSubstr(keptAs)) << "the player is told where it is kept";
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("cannot be read"))) << "the log says why";
    } else {
        EXPECT_EQ(told, "");
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    // Saving goes on, and both copies hold the save as it was, or as the spoil says where a writer emits it too.
    game.Pause();
    game.Until("the cloud write", [] { return !Storage().Saving(); });
    const Json& deviceSound = rich.model;
    const Json cloudSound = Json::Parse(rich.cloud);
    const auto check = [&](const Json& sound, const Json& written, const char* which) {
        const std::string lost = Differences(sound, written, true);
        if (!lost.empty() && !refused && IsWhatAWriterEmits(sound, run.target, run.spoil)) {
            Json expected = sound;
            Apply(expected, run.target, run.spoil);
            EXPECT_EQ(Differences(expected, written, true), "") << which << " holds what the spoiled copy says";
        } else {
            EXPECT_EQ(lost, "") << which << (refused ? " holds the other copy whole" : " holds the save whole");
        }
    };
    check(deviceSound, Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav"))),
          "the device's file");
    check(cloudSound, Json::Parse(*ServerOf(folder.Path()).Text(CloudQuery)), "the cloud's copy");
}

struct Shard {
    Copy copy;
    int index;
};

class SaveSweep : public testing::TestWithParam<Shard> {};

TEST_P(SaveSweep, EverySpoiledCopyIsRefusedOrPlaysWhole) {
    const RichSave& rich = TheRichSave();
    const Json sound = GetParam().copy == Copy::Local ? rich.model : Json::Parse(rich.cloud);
    const std::vector<SpoilRun> runs = RunsOf(sound, GetParam().index);
    ASSERT_FALSE(runs.empty());
    for (const SpoilRun& run : runs) {
        PlaySpoiled(GetParam().copy, run);
        if (HasFatalFailure()) return;
    }
    RecordProperty("played", static_cast<int>(runs.size()));
}

std::vector<Shard> AllShards() {
    std::vector<Shard> shards;
    for (const Copy copy : {Copy::Local, Copy::Cloud}) {
        for (int index = 0; index < Shards; ++index) shards.push_back({copy, index});
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(ThroughTheStart, SaveSweep, testing::ValuesIn(AllShards()),
                         [](const testing::TestParamInfo<Shard>& shard) {
                             return fmt::format("{}{}", shard.param.copy == Copy::Local ? "OfTheDevice" : "OfTheCloud",
                                                shard.param.index);
                         });

/// What every load gives the account before any save, lost from either copy: each is refused through the real start,
/// and the other copy plays whole. Read as saved, the account would lose its event tickets, its gem card's days, its
/// stash or the cosmetic that a hero wears.
TEST(SaveSweepOfTheAccount, WhatEveryLoadGivesTheAccountIsMissedWhenLost) {
    const RichSave& rich = TheRichSave();
    const std::pair<const char*, Spoil> lost[] = {{"Currency.Currencies", Spoil::Empty},
                                                  {"Events.harvestEventData", Spoil::Remove},
                                                  {"Currency.dailyGemCardDuration", Spoil::Remove},
                                                  {"InventoryProfile.stash", Spoil::Empty},
                                                  {"Purchases.MtxIds", Spoil::Empty}};
    for (const Copy copy : {Copy::Local, Copy::Cloud}) {
        const std::vector<Target> targets = TargetsOf(copy == Copy::Local ? rich.model : Json::Parse(rich.cloud));
        for (const auto& [path, spoil] : lost) {
            const auto target = std::ranges::find(targets, std::string(path), &Target::path);
            ASSERT_NE(target, targets.end()) << path;
            PlaySpoiled(copy, {*target, spoil});
            if (HasFatalFailure()) return;
        }
    }
}

/// The sound copies, through the same start: the baseline of the sweep.
TEST(SaveSweepBaseline, TheRichSavePlaysWhole) {
    const RichSave& rich = TheRichSave();
    // A smelting that runs on, so that the sweep spoils a saved queue, and bars that wait.
    const Json& smeltery = rich.model["ProcessingData"]["queuesCollections"].Items().at(0);
    ASSERT_EQ(smeltery["productionQueues"].Items().size(), 1u);
    EXPECT_EQ(smeltery["productionQueues"].Items()[0]["queuedProcessesCount"], Json(3));
    EXPECT_FALSE(rich.model["ProcessingData"]["savedSmeltery"]["outputCount"].Members().empty());
    // Quests under way, so that the sweep spoils their progress.
    EXPECT_EQ(rich.model["Heroes"]["Heroes"].Items().at(0)["Progress"]["activeQuests"].Members().at(0).value,
              Json("2"));
    EXPECT_THAT(rich.model["Achievement"]["ActiveDailyQuests"].Dump(), testing::HasSubstr("\"3\""));
    const support::TemporaryFolder folder;
    std::filesystem::copy(rich.folder, folder.Path(), std::filesystem::copy_options::recursive);
    support::CapturedLog log;
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.Pause();
        game.Until("the cloud write", [] { return !Storage().Saving(); });
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(
        Differences(rich.model,
                    Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav"))), true),
        "");
    EXPECT_EQ(Differences(Json::Parse(rich.cloud), Json::Parse(*ServerOf(folder.Path()).Text(CloudQuery)), true), "");
}

}  // namespace
}  // namespace game
