#include <filesystem>

#include "economy/currencies/currency_service.h"
#include "foundation/fixtures.h"

namespace game {

namespace {

/// A hero of an early version with 10 gold, which that version kept multiplied.
const std::string SoundSave = R"({"version": "0.140", "scene": "1.4", "visitedScenes": ["1.0", "1.4"],
    "currencies": [{"$type": "CurrencyData, Game", "name": 0, "current": 513470, "total": 513470}]})";

/// What a legacy file or its backup holds, or that it is missing, or a folder in its place, which cannot be read.
struct Content {
    const char* what;
    std::optional<std::string> text;
    bool isFolder = false;
};

void Put(const support::TemporaryFolder& folder, const std::string& name, const Content& content) {
    if (content.isFolder) {
        std::filesystem::create_directory(folder.Path() + "/" + name);
    } else if (content.text) {
        folder.Write(name, *content.text);
    }
}

/// Its text, or that of whatever was moved there, or none.
std::optional<std::string> Held(const std::string& path) {
    return std::filesystem::is_directory(path) ? std::optional<std::string>("a folder") : engine::ReadFile(path);
}

std::optional<std::string> HeldBy(const Content& content) {
    return content.isFolder ? std::optional<std::string>("a folder") : content.text;
}

/// Every kind of file that does not convert falls back on a sound backup. With none, the title says which file
/// keeps the old progress, and nothing is written over it.
TEST(LegacySave, TriesItsBackupAndOtherwiseTellsWhichFileKeepsIt) {
    const std::string deep =
        R"({"version": "0.140", "talents": )" + std::string(100, '[') + std::string(100, ']') + "}";
    const Content spoiled[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"unreadable", std::nullopt, true},
        {"truncated", SoundSave.substr(0, 60)},
        {"of an unknown class", R"({"version": "0.140", "playerClass": 99, "scene": "1.4"})"},
        {"of an unknown skill", R"({"version": "0.140", "playerSkills": [
            {"$type": "Player.Skills.FishingSkill, Game", "currentLevel": 3, "currentXp": 1}]})"},
        {"of wrong types", R"({"version": "0.140", "scene": ["1.4"], "currencies": {"name": 0}})"},
        {"of a bad version", R"({"version": "banana", "scene": "1.4"})"},
        {"nested too deeply", deep},
        {"of a forbidden class", R"({"$type": "System.Diagnostics.Process, lib", "scene": "1.4"})"},
    };
    const Content backups[] = {{"a sound backup", SoundSave}, {"no backup", std::nullopt}, {"a spoiled backup", "{"}};

    for (const Content& file : spoiled) {
        for (const Content& backup : backups) {
            SCOPED_TRACE(fmt::format("{}, {}", file.what, backup.what));
            const support::TemporaryFolder folder;
            const std::string path = folder.Path() + "/save.quelt";
            Put(folder, "save.quelt", file);
            Put(folder, "save.quelt.bak", backup);
            const support::CapturedLog log;
            playtest::Driver game(InFolder(folder));

            if (backup.text == SoundSave) {
                // The move to the backup is told, and is no error.
                EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(path + ".bak")));
                EXPECT_THAT(log.errors, testing::IsEmpty());
                EXPECT_FALSE(Storage().IsFirst());
                EXPECT_EQ(engine::ReadFile(path), SoundSave);
                EXPECT_EQ(Held(path + ".damaged"), HeldBy(file));
                game.Start();
                game.UntilScene("1.4");
                EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gold), 10);
                continue;
            }

            EXPECT_TRUE(Storage().IsFirst());
            // An empty file without a backup held no progress to tell of.
            const bool isBlank = HeldBy(file).value_or("").empty();
            if (isBlank && !backup.text) {
                game.Wait(1);
                EXPECT_FALSE(game.IsShown("error-msg"));
                EXPECT_THAT(log.errors, testing::IsEmpty());
            } else {
                const std::string kept = isBlank ? path + ".bak" : path;
                EXPECT_THAT(log.errors, testing::Contains(testing::EndsWith(kept)));
                game.UntilShown("error-msg");
                EXPECT_THAT(game.TextOf("error-msg"),
                            testing::AllOf(testing::HasSubstr("old save"), testing::HasSubstr("could not be read"),
                                           testing::HasSubstr(kept)));
            }
            game.Start();
            game.GoTo("1.0");
            game.Quit();
            EXPECT_EQ(Held(path), HeldBy(file));
            EXPECT_EQ(Held(path + ".bak"), HeldBy(backup));
            EXPECT_FALSE(engine::FileExists(path + ".damaged"));
        }
    }
}

}  // namespace

}  // namespace game
