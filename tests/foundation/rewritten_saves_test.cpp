#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>

#include "economy/currencies/currency_service.h"
#include "economy/skills/player_skills_service.h"
#include "engine/scene/world.h"
#include "foundation/fixtures.h"
#include "server/database.h"

// Whatever the game writes must load again whole, as the device's copy and as the cloud's.
namespace game {
namespace {

using engine::Json;

std::string CloudCopyIn(const support::TemporaryFolder& folder) {
    server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
    return database.Text("SELECT value FROM user_data WHERE key = 'PlayerData'").value_or("");
}

// Two records of one currency, which an older version could write, add up to no more than the largest float; the
// save that holds that balance is the game's own and must load.
TEST(RewrittenSave, ABalanceAtTheLargestFloatLoadsAgain) {
    support::TemporaryFolder folder;
    const support::CapturedLog log;
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.GoTo("1.0");
        game.Quit();
    }
    Json save = Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav")));
    save.Find("Meta")->Set("version", "0.206.0");
    Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;  // Ahead of the cloud's copy.
    Json& currencies = *save.Find("Heroes")->Find("Heroes")->Items().at(0).Find("Currencies");
    for (int copy = 0; copy < 2; ++copy) {
        Json gold = Json::Object();
        gold.Set("name", static_cast<int>(CurrencyType::Gold));
        gold.Set("current", 3e38);
        gold.Set("total", 3e38);
        currencies.Push(gold);
    }
    folder.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));
    constexpr float Largest = std::numeric_limits<float>::max();
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        ASSERT_EQ(CurrencyService::Instance->Get(CurrencyType::Gold), Largest);
        game.Quit();
    }
    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "the cloud's copy" : "the device's copy");
        if (cloud) {
            // The cloud's copy is the newer one.
            Json copy = Json::Parse(CloudCopyIn(folder));
            Json& stamp = *copy.Find("Meta")->Find("lastUpdated");
            stamp = stamp.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;
            server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
            ASSERT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {copy.Dump()}), 1);
        }
        playtest::Driver game(InFolder(folder));
        game.Start();
        EXPECT_TRUE(Storage().KeptAside().empty());
        EXPECT_TRUE(Storage().KeptCloudCopy().empty());
        EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gold), Largest);
        game.Quit();
    }
    // Past half a step above the largest float, a number is no float that a writer could emit.
    save = Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav")));
    Json& stamp = *save.Find("Meta")->Find("lastUpdated");
    stamp = stamp.AsInt64() + 60 * engine::TimeSpan::TicksPerSecond;
    for (Json& record : save.Find("Heroes")->Find("Heroes")->Items().at(0).Find("Currencies")->Items()) {
        if (record["name"].AsInt64() == static_cast<int>(CurrencyType::Gold)) record.Set("current", 3.4028236e38);
    }
    folder.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));
    playtest::Driver game(InFolder(folder));
    game.Start();
    EXPECT_EQ(Storage().KeptAside(), folder.Path() + "/data.sav.damaged");
    // The two records are told once, as they are taken as one; only the number past the largest float is an error.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Gold")));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(folder.Path() + "/data.sav.damaged")));
}

// The hero played was loaded before every save, which gave them the record of each skill, of each skill's points and of
// each slot, and their bag. A copy without one of them is damaged: read as empty, the points that a skill's levels have
// earned and that are not spent would be lost, and the talents bought with them taken back.
TEST(RewrittenSave, TheHeroPlayedWithoutARecordOfTheirsIsRefusedAndTheOtherCopyPlays) {
    support::TemporaryFolder folder;
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.GoTo("1.0");
        for (const SkillName skill : engine::EnumValues<SkillName>()) {
            for (float step = 10; PlayerSkillsService::Instance->GetLevelBySkillName(skill) < 6; step *= 1.1f)
                PlayerSkillsService::Instance->AddExpByName(skill, step);
        }
        game.GoTo("1.0");
        game.Quit();
    }
    const std::string local = *engine::ReadFile(folder.Path() + "/data.sav");
    const std::string cloud = CloudCopyIn(folder);
    using enum CurrencyType;
    const auto withoutRecord = [](const char* list, const char* key, int kind) {
        return [=](Json& hero) {
            std::erase_if(hero.Find(list)->Items(), [&](const Json& record) { return record[key].AsInt64() == kind; });
        };
    };
    const struct {
        const char* what;
        std::function<void(Json& hero)> spoil;
    } cases[] = {
        {"the talent points", withoutRecord("Currencies", "name", static_cast<int>(TalentPoint))},
        {"the mining points", withoutRecord("Currencies", "name", static_cast<int>(MiningPoint))},
        {"the woodcutting points", withoutRecord("Currencies", "name", static_cast<int>(WoodcuttingPoint))},
        {"the woodcutting skill", withoutRecord("skillModels", "ESkill", static_cast<int>(SkillName::Woodcutting))},
        {"the pickaxe's slot", [](Json& hero) { hero.Find("equipment")->Remove("Pickaxe"); }},
        {"the bag", [](Json& hero) { hero.Remove("inventory"); }},
    };
    for (const bool inCloud : {false, true}) {
        for (const auto& [what, spoil] : cases) {
            SCOPED_TRACE(fmt::format("{} gone from the {} copy", what, inCloud ? "cloud's" : "device's"));
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                if (entry.path().filename().string().starts_with("data.sav.")) std::filesystem::remove(entry.path());
            }
            folder.Write("data.sav", local);
            Json save = Json::Parse(inCloud ? cloud : DataFileHandlerService::UnCrypt(local));
            Json& stamp = *save.Find("Meta")->Find("lastUpdated");
            stamp = stamp.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;  // The copy that the start would choose.
            spoil(save.Find("Heroes")->Find("Heroes")->Items().at(0));
            server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
            ASSERT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'",
                                   {inCloud ? save.Dump() : cloud}),
                      1);
            if (!inCloud) folder.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));

            const support::CapturedLog log;
            playtest::Driver game(InFolder(folder));
            game.Start(playtest::SaveChoice::LocalIfAsked);
            EXPECT_FALSE((inCloud ? Storage().KeptCloudCopy() : Storage().KeptAside()).empty()) << "refused";
            EXPECT_THAT(log.errors,
                        testing::Contains(testing::HasSubstr(inCloud ? "data.sav.cloud" : "data.sav.damaged")));
            for (const CurrencyType points : {TalentPoint, MiningPoint, WoodcuttingPoint})
                EXPECT_EQ(CurrencyService::Instance->Get(points), 5) << engine::EnumName(points);
            game.Quit();
        }
    }
}

// A refused cloud copy that the device cannot keep either is lost at the next cloud write, and the player must hear it
// before going on.
TEST(RefusedCloudCopy, ThatCannotBeKeptIsToldOnTheTitleScreen) {
    support::TemporaryFolder folder;
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.GoTo("1.0");
        game.Quit();
    }
    {
        server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
        ASSERT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {"{"}), 1);
    }
    // In the way of the kept copy, as a full disk would be.
    const std::string inTheWay = folder.Path() + "/data.sav.cloud.tmp";
    ASSERT_EQ(mkdir(inTheWay.c_str(), 0700), 0);
    const support::CapturedLog log;
    playtest::Driver game(InFolder(folder));
    game.UntilShown("tap-awaiter");
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(inTheWay)));
    ASSERT_TRUE(game.IsShown("error-msg"));
    EXPECT_THAT(game.TextOf("error-msg"),
                testing::HasSubstr("The cloud's copy of the save could not be read, nor kept on this device: "
                                   "data.sav.cloud.tmp is a folder."));
    EXPECT_TRUE(Storage().KeptCloudCopy().empty());
    game.Start();
    EXPECT_EQ(engine::World::SceneName(), "1.0");
}

}  // namespace
}  // namespace game
