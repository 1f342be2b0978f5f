#include "foundation/fixtures.h"
#include "foundation/save/legacy/legacy_conversion.h"
#include "soak/corpus.h"
#include "soak/monkey.h"
#include "soak/mutator.h"
#include "soak/stages.h"

namespace soak {
namespace {

using namespace game;
using engine::Json;

constexpr int DamagedTextsPerRound = 100;
constexpr int LaunchesPerRound = 4;
constexpr int MutationsPerLaunch = 60;

using Reader = std::shared_ptr<PlayerDataModel> (*)(std::string_view);

/// Any exception but a refusal fails the test.
bool Accepts(Reader read, const std::string& text) {
    try {
        return read(text) != nullptr;
    } catch (const engine::JsonError&) {
        return false;
    }
}

/// The same progress in the flat record of the early versions.
Json AsLegacy(const Json& save) {
    const Json& hero = save["Heroes"]["Heroes"].Items().at(0);
    Json legacy = hero;
    for (const auto& [name, section] : save.Members()) {
        for (const auto& [key, value] : section.Members()) legacy.Set(key, value);
    }
    for (const auto& [key, value] : hero["Progress"].Members()) legacy.Set(key, value);
    for (const char* key : {"Heroes", "Progress", "equipment"}) legacy.Remove(key);
    const Json renamed = Json::Object({{"version", "0.140"},
                                       {"currencies", save["Currency"]["Currencies"]},
                                       {"enhancements", hero["Enhancements"]},
                                       {"equipmentDictionary", hero["equipment"]},
                                       {"offlineProgress", hero["OfflineProgress"]},
                                       {"playerClass", hero["HeroClass"]},
                                       {"achievementStates", save["Achievement"]["AchievementStates"]},
                                       {"bonfire", save["Bonfire"]},
                                       {"processingData", save["ProcessingData"]}});
    for (const auto& [key, value] : renamed.Members()) legacy.Set(key, value);
    legacy.Set("playerSkills",
               Json::Parse(R"([{"$type": "Skills.CombatSkill, Game", "currentLevel": 30, "currentXp": 3}])"));
    legacy.Set("talents",
               Json::Parse(R"([{"Level": 2, "_talentSystemGuid": "fdef63a0-c5d3-487c-9a9d-5e81f3d96ae2"}])"));
    return legacy;
}

/// Its parameter is the seed.
class SaveFuzz : public testing::TestWithParam<int> {
protected:
    /// A late save that has been played with, so that most of its records hold something.
    Json PlayedSave() {
        StartAt(Stage::Late, *game, dice);
        Monkey(*game, dice).Play(300);
        // It may have left the game at the login screen, before any save is read, and in any state.
        if (!Storage().IsLoaded()) {
            game->Relaunch();
            game->Start(playtest::SaveChoice::LocalIfAsked);
        }
        Storage().Save(true);
        // Without its account, so that any device takes it.
        Json save = Json::Parse(Storage().Model().ToJson());
        save.Find("Meta")->Remove("playFabId");
        return save;
    }

    /// Whatever the reader accepts must also play.
    void Fuzz(const Json& sound, Reader read,
              const std::function<void(const support::TemporaryFolder&, std::string)>& write) {
        const std::string text = sound.Dump();
        const std::string kind = read == ConvertLegacySave ? "legacy" : "save";
        // The reader tells of what it folds or leaves out of a mutant, which is no fault; only an exception in play is.
        const support::CapturedLog reading;
        ASSERT_TRUE(Accepts(read, text));
        for (int i = 0; i < DamagedTextsPerRound; ++i) {
            const std::string damaged = Damaged(text, dice);
            const KeepOnFailure keep(kind, damaged);
            Accepts(read, damaged);
        }

        for (int launch = 0; launch < LaunchesPerRound; ++launch) {
            std::string changes;
            const std::string mutated = AcceptedMutant(sound, read, changes).Dump();
            const KeepOnFailure keep(kind, mutated);
            game.reset();
            const support::TemporaryFolder folder;
            write(folder, mutated);
            support::CapturedLog log;
            try {
                playtest::Options options = InFolder(folder);
                options.now = options.now.AddHours(dice.Below(100));
                game.emplace(options);
                game->Start();
                Monkey(*game, dice).Play(60);
                Storage().Save(true);
                EXPECT_TRUE(SavedIn(folder.Path()) || !Storage().Model().Heroes.Heroes[0]->Progress.HasVisited("1.0"));
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what() << "\n" << testing::PrintToString(log.errors) << "\n" << changes;
            }
            game.reset();
            game.emplace();
        }
    }

    Dice dice{static_cast<std::uint64_t>(GetParam())};
    /// Reading a save takes a running game, for the items.
    std::optional<playtest::Driver> game{std::in_place};

private:
    Json AcceptedMutant(Json save, Reader read, std::string& changes) {
        for (int i = 0; i < MutationsPerLaunch; ++i) {
            Json mutant = save;
            const std::string change = Mutate(mutant, dice);
            // A save of another version is rightly turned down later, at the login screen.
            if (!Accepts(read, mutant.Dump()) || change.find("/version") != std::string::npos) continue;
            save = std::move(mutant);
            changes += change + "\n";
        }
        return save;
    }
};

TEST_P(SaveFuzz, ASaveIsRefusedOrPlays) {
    Fuzz(PlayedSave(), PlayerDataModel::FromJson, [](const support::TemporaryFolder& folder, std::string text) {
        folder.Write("data.sav", DataFileHandlerService::Crypt(text));
    });
}

TEST_P(SaveFuzz, ALegacySaveIsRefusedOrPlays) {
    Fuzz(AsLegacy(PlayedSave()), ConvertLegacySave,
         [](const support::TemporaryFolder& folder, std::string text) { folder.Write("save.quelt", text); });
}

INSTANTIATE_TEST_SUITE_P(Soak, SaveFuzz, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace soak
