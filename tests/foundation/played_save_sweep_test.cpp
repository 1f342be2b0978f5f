#include <fmt/ranges.h>

#include "foundation/fixtures.h"
#include "foundation/rich_save.h"
#include "foundation/save_spoils.h"

// Every key path of a rich save that the game wrote is spoiled in each way that no writer produces, and read as the
// start reads it. Either the copy is refused, or it is made whole of what an older build could leave and stays so, or
// written back it is the save that the game wrote, field by field.
namespace game {
namespace {

using engine::Json;

/// The copy that the sweep reads: the device's holds no account, the cloud's names it.
Json CopyOf(Copy copy) {
    const RichSave& rich = TheRichSave();
    return copy == Copy::Local ? rich.model : Json::Parse(rich.cloud);
}

struct Section {
    Copy copy;
    std::string first;  // The first steps of the paths that it spoils, such as "Heroes.Heroes.1" or "Pets".
};

bool InSection(const Target& target, const std::string& first) {
    // The hero slots stand apart from the heroes in them.
    if (first == "Heroes")
        return target.steps[0] == "Heroes" && (target.steps.size() < 3 || target.steps[1] != "Heroes");
    return target.path == first || target.path.starts_with(first + ".");
}

class PlayedSaveSweep : public testing::TestWithParam<Section> {};

TEST_P(PlayedSaveSweep, RefusesEverySpoilOrReadsTheSaveWhole) {
    const Section& section = GetParam();
    const Json sound = CopyOf(section.copy);
    playtest::Driver reading;  // For the items.
    support::CapturedLog log;
    const Json written = Json::Parse(PlayerDataModel::FromJson(sound.Dump())->ToJson());
    ASSERT_EQ(Differences(sound, written), "") << "the sound save reads back as it was";

    int spoiled = 0, refused = 0, madeWhole = 0;
    for (const Target& target : TargetsOf(sound)) {
        if (!InSection(target, section.first)) continue;
        for (const Spoil spoil : AllSpoils) {
            Json save = sound;
            if (!Apply(save, target, spoil)) continue;
            ++spoiled;
            SCOPED_TRACE(fmt::format("{} {}", target.path, SpoilName(spoil)));
            std::shared_ptr<PlayerDataModel> model;
            std::vector<std::string> mended;
            try {
                model = PlayerDataModel::FromJsonMended(save.Dump(), mended);
            } catch (const engine::JsonError&) {
                ++refused;
                continue;
            }
            const Json back = Json::Parse(model->ToJson());
            if (!mended.empty()) {
                // What an older build could leave is made whole, and stays so.
                ++madeWhole;
                std::vector<std::string> again;
                const Json twice = Json::Parse(PlayerDataModel::FromJsonMended(back.Dump(), again)->ToJson());
                EXPECT_THAT(again, testing::IsEmpty());
                EXPECT_EQ(Differences(back, twice), "") << "made whole, but not read back as written";
                continue;
            }
            // Nothing is lost; or the spoil is what a writer also emits, for a player who has less, and reads so.
            const std::string lost = Differences(sound, back);
            if (!lost.empty() && IsWhatAWriterEmits(sound, target, spoil)) {
                EXPECT_EQ(Differences(save, back), "") << "played, but not as the save says";
            } else {
                EXPECT_EQ(lost, "") << "played, but some of it is lost";
            }
        }
    }
    EXPECT_GT(spoiled, 0);
    std::erase_if(log.lines, [](const std::string& line) { return line.starts_with("The save is mended: "); });
    EXPECT_THAT(log.lines, testing::IsEmpty()) << "nothing to say of a copy that is refused or read whole";
    RecordProperty("spoiled", spoiled);
    RecordProperty("refused", refused);
    RecordProperty("madeWhole", madeWhole);
}

std::vector<Section> Sections() {
    std::vector<Section> sections;
    for (const Copy copy : {Copy::Local, Copy::Cloud}) {
        for (const char* first : {"Heroes.Heroes.0", "Heroes.Heroes.1", "Heroes.Heroes.2", "Heroes", "InventoryProfile",
                                  "Currency", "Meta", "Events", "Pets", "Achievement", "Flags", "InfinityTower",
                                  "Tower", "ProcessingData", "ProgressProfile", "Purchases", "Bonfire", "Settings"})
            sections.push_back({copy, first});
    }
    return sections;
}

INSTANTIATE_TEST_SUITE_P(OnTheModel, PlayedSaveSweep, testing::ValuesIn(Sections()),
                         [](const testing::TestParamInfo<Section>& section) {
                             std::string name = section.param.first;
                             std::erase(name, '.');
                             return name + (section.param.copy == Copy::Local ? "_OfTheDevice" : "_OfTheCloud");
                         });

}  // namespace
}  // namespace game
