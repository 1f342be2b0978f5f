/*
 * Replays the corpus: each kept input becomes a parameterized test that feeds it again to the code
 * it is meant for. The lists of files are read while the tests are registered, before the first
 * test body runs, so an input kept during a run is replayed by the next one. Saves are read on
 * their own and then played in a whole game, time answers are only parsed, and requests and room
 * messages go to a running server. The first test is apart from these: it checks how failing
 * inputs are kept, in a temporary folder.
 */
#include <sys/socket.h>

#include "foundation/save/legacy/legacy_conversion.h"
#include "foundation/time/sntp.h"
#include "online/presence_fixture.h"
#include "soak/corpus.h"
#include "soak/monkey.h"
#include "soak/wire.h"

namespace soak {
namespace {

using namespace game;

std::string Contents(const std::string& file) {
    return engine::ReadFile(file).value();
}

// Keeps the order of the kinds given, and within a kind the order of names. A kind without a
// folder adds nothing.
std::vector<std::string> Files(std::initializer_list<const char*> kinds) {
    std::vector<std::string> files;
    for (const char* kind : kinds) std::ranges::move(Corpus::Files(kind), std::back_inserter(files));
    return files;
}

// The folder goes in front because two kinds may hold files of the same name, while names within a
// suite must differ: save/played-a.json becomes save_played_a_json.
std::string CaseName(const testing::TestParamInfo<std::string>& file) {
    return std::filesystem::path(file.param).parent_path().filename().string() + "_" + Corpus::CaseName(file.param);
}

TEST(Corpus, KeepsAnInputOnlyWhenItsCheckFails) {
    const support::TemporaryFolder folder;
    setenv("HEARTHWARD_CORPUS", folder.Path().c_str(), 1);
    std::string input = "\x1c\x02 first";
    testing::internal::CaptureStderr();
    { const KeepOnFailure keep("time", input); }
    EXPECT_THAT(Corpus::Files("time"), testing::IsEmpty()) << "nothing failed";
    try {
        const KeepOnFailure keep("time", input);
        // The guard holds a reference and not a copy, so the kept file must contain this addition
        // too.
        input += " and later";
        throw std::runtime_error("the check threw");
    } catch (const std::runtime_error&) {
    }
    // The same bytes give the same checksum and so the same path: the second failure is reported
    // again but leaves one file.
    try {
        const KeepOnFailure keep("time", input);
        throw std::runtime_error("the same input fails again");
    } catch (const std::runtime_error&) {
    }
    const std::vector<std::string> kept = Corpus::Files("time");
    const std::string told = testing::internal::GetCapturedStderr();
    // Comes before the first ASSERT, which returns on failure and would leave the variable set for
    // later tests.
    unsetenv("HEARTHWARD_CORPUS");
    ASSERT_EQ(kept.size(), 1u) << "one file for one input";
    EXPECT_EQ(told, fmt::format("The failing input is kept as {0}\nThe failing input is kept as {0}\n", kept[0]));
    EXPECT_EQ(Contents(kept[0]), "\x1c\x02 first and later") << "as it was when the check failed";
}

/// A kept save's name begins with the outcome that it must have: "played-" or "refused-".
class SaveCorpus : public testing::TestWithParam<std::string> {};

TEST_P(SaveCorpus, HasTheOutcomeItsNameGives) {
    const std::string name = std::filesystem::path(GetParam()).filename().string();
    const bool mustPlay = name.starts_with("played-");
    ASSERT_TRUE(mustPlay || name.starts_with("refused-"))
        << GetParam() << " names no outcome: begin its name with played- or refused-, whichever it must have";
    // The folder alone decides the format; the name only gives the outcome.
    const bool isLegacy = std::filesystem::path(GetParam()).parent_path().filename() == "legacy";
    const auto read = isLegacy ? ConvertLegacySave : PlayerDataModel::FromJson;
    const std::string text = Contents(GetParam());
    bool accepted = false;
    {
        // The inner scope ends this game before the one that loads the file begins.
        playtest::Driver reading;  // For the items.
        // A refusal may come as null or as a JsonError. Another exception is no refusal and fails
        // the test.
        try {
            accepted = read(text) != nullptr;
        } catch (const engine::JsonError&) {
        }
    }
    EXPECT_EQ(accepted, mustPlay) << (mustPlay ? "refused, but it must play" : "read, but it must be refused");

    const support::TemporaryFolder folder;
    const std::string file = isLegacy ? "save.quelt" : "data.sav";
    // Here the corpus holds readable text, which has to pass through Crypt to become a data.sav; a
    // legacy file is written as it is.
    const std::string bytes = isLegacy ? text : DataFileHandlerService::Crypt(text);
    folder.Write(file, bytes);
    playtest::Options options = InFolder(folder);
    options.now = options.now.AddHours(99);
    std::optional<support::CapturedLog> log;
    // Has to be in place before the game is built, since the error is expected as soon as the
    // constructor returns.
    if (!mustPlay) log.emplace();
    playtest::Driver game(options);
    EXPECT_EQ(Storage().IsFirst(), !mustPlay);
    if (!mustPlay) {
        // Begins anew, says so, and keeps the file as it was.
        EXPECT_THAT(log->errors, testing::Contains(testing::HasSubstr(folder.Path())));
        game.UntilShown("error-msg");
        EXPECT_THAT(game.TextOf("error-msg"), testing::HasSubstr("could not be read"));
        // A refused legacy save stays under its own name, while data.sav is found again as
        // data.sav.damaged.
        EXPECT_EQ(engine::ReadFile(folder.Path() + "/" + (isLegacy ? file : file + ".damaged")), bytes);
        return;
    }
    game.Start();
    // A fixed seed, so that each replay rolls the same dice.
    Dice dice(1);
    Monkey(game, dice).Play(60);
    Storage().Save(true);
    // A save is demanded only of a hero who has visited 1.0; before that, none need be written.
    EXPECT_TRUE(SavedIn(folder.Path()) || !Storage().Model().Heroes.Heroes[0]->Progress.HasVisited("1.0"));
}

INSTANTIATE_TEST_SUITE_P(Kept, SaveCorpus, testing::ValuesIn(Files({"save", "legacy"})), CaseName);

class TimeCorpus : public testing::TestWithParam<std::string> {};

TEST_P(TimeCorpus, IsRefusedOrNamesADate) {
    const std::string bytes = Contents(GetParam());
    const auto time = sntp::TransmitTime(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // No time at all is a valid answer. A date may be the first moment of 1900 but must lie before
    // 2200.
    EXPECT_TRUE(!time ||
                (*time >= engine::DateTime::FromCivil(1900, 1, 1) && *time < engine::DateTime::FromCivil(2200, 1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Kept, TimeCorpus, testing::ValuesIn(Files({"time"})), CaseName);

/// Its names for the tokens and ids of the run that found it are filled in with this run's.
class RequestCorpus : public OnlineTest, public testing::WithParamInterface<std::string> {};

TEST_P(RequestCorpus, IsAnsweredAndReachesNoOtherPlayer) {
    server::Records& records = server->GetRecords();
    const std::string bystander = records.accounts.LoginWithDevice(std::string(40, 'b'), true, "127.0.0.1").playerId;
    records.accounts.WriteUserData(bystander, "PlayerData", "untouched");
    const Secrets secrets{.session = records.accounts.LoginWithDevice(std::string(40, 'a'), true, "replay").session,
                          .identity = records.identities.SignInAnonymously("", "replay").token,
                          .bystander = bystander};
    // Hanging up, since a request that the fuzzing cut short would otherwise wait for its rest.
    const auto answer = Send(SOCK_STREAM, server->Port(), secrets.Fill(Contents(GetParam())), true);
    ASSERT_TRUE(answer) << "no answer";
    // An empty answer passes, as do 200 and all of 4xx, so a 404 is fine but a 500 fails.
    EXPECT_TRUE(answer->empty() || answer->starts_with("HTTP/1.1 200") || answer->starts_with("HTTP/1.1 4")) << *answer;
    EXPECT_EQ(CloudSaveOf(bystander), "untouched");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kept, RequestCorpus, testing::ValuesIn(Files({"request"})), CaseName);

/// Sent by the first peer to join the game's room, as the room fuzzing sends it.
class RoomCorpus : public Presence, public testing::WithParamInterface<std::string> {};

TEST_P(RoomCorpus, HarmsNothing) {
    // The peer joins by the name of the game's room, so the game must be in one first.
    ASSERT_TRUE(Until([] { return Rooms().InRoom(); }));
    platform::RoomClient& peer = AddPeer(RoomName());
    if (SayInRoom(peer, server->Port(), Contents(GetParam()))) peer.Update();
    game->Step(2);
    peer.Disconnect();
    // One player left means that the peer is gone and the game itself was not thrown out.
    EXPECT_TRUE(Until([] { return Rooms().InRoom() && Rooms().CurrentRoom()->players.size() == 1; }));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kept, RoomCorpus, testing::ValuesIn(Files({"room"})), CaseName);
// An empty folder yields no tests, which GoogleTest reports as a failure unless it is allowed
// here. SaveCorpus is not listed, so it needs at least one file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimeCorpus);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RequestCorpus);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoomCorpus);

}  // namespace
}  // namespace soak
