#include <filesystem>

#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/inspector.h"
#include "engine/ui/label.h"
#include "online/fake_server.h"
#include "online/presence/network_player_sync.h"
#include "online/presence_fixture.h"
#include "platform/protocol/error_json.h"
#include "platform/protocol/room_messages.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char Account[] = "ANN";

/// The kept copies beside the save, by name, with their digests, which the failures print short.
std::map<std::string, std::string> KeptBeside(const support::TemporaryFolder& folder) {
    std::map<std::string, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("data.sav.") && !name.ends_with(".digests"))
            kept[name] = platform::Fingerprint(engine::ReadFile(entry.path().string()).value_or(""));
    }
    return kept;
}

/// A device with a played save of an account of someone else's server, which then answers the game's routes as each
/// case tells it. The device's save is compared whole, byte for byte, before and after.
class ForeignServer : public OnlineTest, protected GameShortcuts {
protected:
    ForeignServer() {
        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account)});
        fake.On(platform::routes::AccountInfo, FakeAnswer{200, R"({"username":""})"});
        fake.On(platform::routes::WriteUserData, FakeAnswer{200, "{}"});
        fake.On(platform::routes::Logout, FakeAnswer{200, "{}"});
    }

    /// A hero of some levels, gold and items, saved on the phone; `played` is that save as the game wrote it.
    void PlayOnPhone() {
        LaunchAgainstFake();
        PlayToTown();
        PlayerSkillsService::Instance->AddExpByName(SkillName::Combat, 50'000);
        CurrencyService::Instance->Add(CurrencyType::Gold, 3854);
        Give("Straw", 3);
        Give("Coal", 2);
        Save().InventoryProfile.stash.at(0) = std::make_shared<ItemDetail>(ItemNamed("Coal"), 4);
        ASSERT_TRUE(
            PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(ItemNamed("StarterHelmet")), true));
        ASSERT_GT(PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat), 1);
        Storage().Save(true);
        game->Quit();
        game.reset();
        before = engine::ReadFile(phone.Path() + "/data.sav").value();
        played = DataFileHandlerService::UnCrypt(before);
    }

    void LaunchAgainstFake(double hours = 0) {
        game.reset();
        playtest::Options options = InFolder(phone);
        options.serverUrl = fake.Url();
        options.now = options.now.AddHours(hours);
        game.emplace(options);
    }

    /// The device as it was after play, with nothing kept beside its save.
    void RestorePhone() {
        game.reset();
        for (const auto& [name, bytes] : KeptBeside(phone)) std::filesystem::remove(phone.Path() + "/" + name);
        for (const auto& entry : std::filesystem::directory_iterator(phone.Path())) {
            if (entry.path().filename().string().ends_with(".digests")) std::filesystem::remove(entry.path());
        }
        engine::WriteFileSafely(phone.Path() + "/data.sav", before);
    }

    std::string Saved() const { return engine::ReadFile(phone.Path() + "/data.sav").value_or(""); }

    FakeServer fake;
    std::string played, before;
};

/// The played save as a server might send it back, stamped that many hours after the tests' day began. It is changed
/// as JSON: a model read without a game to load it lacks its empty slots, which a played save holds.
std::string Restamped(const std::string& json, double hours, const std::function<void(engine::Json&)>& change = {}) {
    engine::Json save = engine::Json::Parse(json);
    save.Find("Meta")->Set("lastUpdated", playtest::Options().now.AddHours(hours).ToBinary());
    if (change) change(save);
    return save.Dump();
}

void LoseLevels(engine::Json& save) {
    for (engine::Json& hero : save.Find("Heroes")->Find("Heroes")->Items()) {
        for (engine::Json& skill : hero.Find("skillModels")->Items()) {
            if (skill["ESkill"].AsInt64() != static_cast<int>(SkillName::Combat)) continue;
            skill.Set("currentLevel", 1);
            skill.Set("currentXp", 0.f);
        }
    }
}

void LoseGold(engine::Json& save) {
    for (engine::Json& hero : save.Find("Heroes")->Find("Heroes")->Items()) {
        for (engine::Json& currency : hero.Find("Currencies")->Items()) {
            if (currency["name"].AsInt64() == static_cast<int>(CurrencyType::Gold)) currency.Set("current", 0.f);
        }
    }
}

void LoseLevelsAndGold(engine::Json& save) {
    LoseLevels(save);
    LoseGold(save);
}

void Empty(engine::Json& slots) {
    for (engine::Json& slot : slots.Items()) slot = engine::Json();
}

void LoseWhatIsCarried(engine::Json& save) {
    for (engine::Json& hero : save.Find("Heroes")->Find("Heroes")->Items()) Empty(*hero.Find("inventory"));
}

void LoseWhatIsWorn(engine::Json& save) {
    for (engine::Json& hero : save.Find("Heroes")->Find("Heroes")->Items()) {
        for (auto& [slot, worn] : hero.Find("equipment")->Members()) worn = engine::Json();
    }
}

void LoseTheStash(engine::Json& save) {
    Empty(*save.Find("InventoryProfile")->Find("stash"));
}

/// Each change in turn.
std::function<void(engine::Json&)> All(std::vector<void (*)(engine::Json&)> changes) {
    return [changes](engine::Json& save) {
        for (const auto change : changes) change(save);
    };
}

/// How many slots of the save hold a worn item, or an item in the stash.
std::size_t Filled(const engine::Json& slots) {
    std::size_t filled = 0;
    if (slots.IsObject()) {
        for (const auto& [slot, item] : slots.Members()) filled += !item.IsNull();
    } else {
        for (const engine::Json& item : slots.Items()) filled += !item.IsNull();
    }
    return filled;
}

engine::Json& CurrencyOf(engine::Json& save, CurrencyType type) {
    for (engine::Json& currency : save.Find("Heroes")->Find("Heroes")->Items()[0].Find("Currencies")->Items()) {
        if (currency["name"].AsInt64() == static_cast<int>(type)) return currency;
    }
    throw std::runtime_error("No such currency");
}

void LoseTheProgress(engine::Json& save) {
    All({LoseLevelsAndGold, LoseWhatIsCarried, LoseWhatIsWorn, LoseTheStash})(save);
}

// A copy from the server that takes the device's place is kept beside it first, whatever the server sends; and a copy
// that lost the progress, or one stamped past the device's clock, is the player's to choose, as an older one is.
TEST_F(ForeignServer, ACloudCopyNeverTakesTheProgressOnTheDevice) {
    PlayOnPhone();
    // Each kind of item counts, which takes some of each on the device.
    const engine::Json device = engine::Json::Parse(played);
    ASSERT_GT(Filled(device["InventoryProfile"]["stash"]), 0u);
    ASSERT_GT(Filled(device["Heroes"]["Heroes"].Items()[0]["equipment"]), 0u);
    const struct {
        const char* way;
        std::function<std::string(const std::string&)> copy;
        bool asks;
        /// Hours after the day on which the phone was played, by the clock of the start.
        double clock = 12 * 24;
    } cases[] = {
        {"the hero at the start, stamped eleven days later",
         [](const std::string& json) { return Restamped(json, 11 * 24, LoseTheProgress); }, true},
        {"the same progress, stamped past the end of the calendar",
         [](const std::string& json) {
             return Restamped(json, 0, [](engine::Json& save) {
                 save.Find("Meta")->Set("lastUpdated", std::int64_t{engine::DateTime::MaxTicks});
             });
         },
         true},
        {"the same progress, stamped just past the clock's allowance",
         [](const std::string& json) { return Restamped(json, 12 * 24 + 0.17); }, true},
        {"the same progress, stamped within the clock's allowance",
         [](const std::string& json) { return Restamped(json, 12 * 24 + 0.15); }, false},
        {"further progress from another device, stamped a day later",
         [](const std::string& json) {
             return Restamped(json, 24,
                              [](engine::Json& save) { CurrencyOf(save, CurrencyType::Gold).Set("current", 4000.f); });
         },
         false},
        {"less of the levels and gold but as many items, stamped a day later",
         [](const std::string& json) { return Restamped(json, 24, LoseLevelsAndGold); }, false},
        {"as high a level but less gold and fewer items, stamped a day later",
         [](const std::string& json) {
             return Restamped(json, 24, All({LoseGold, LoseWhatIsCarried}));
         },
         false},
        {"as much gold but lower levels and fewer items, stamped a day later",
         [](const std::string& json) {
             return Restamped(json, 24, All({LoseLevels, LoseWhatIsCarried}));
         },
         false},
        {"less of the levels and gold, and nothing in the stash, stamped a day later",
         [](const std::string& json) {
             return Restamped(json, 24, All({LoseLevelsAndGold, LoseTheStash}));
         },
         true},
        {"less of the levels and gold, and nothing worn, stamped a day later",
         [](const std::string& json) {
             return Restamped(json, 24, All({LoseLevelsAndGold, LoseWhatIsWorn}));
         },
         true},
        // The device's own save is the latest that it knows of, though its clock now says otherwise.
        {"further progress stamped just after the device's save, on a clock that was set back an hour",
         [](const std::string& json) {
             return Restamped(json, 0, [](engine::Json& save) {
                 const auto saved = engine::DateTime::FromBinary(save["Meta"]["lastUpdated"].AsInt64());
                 save.Find("Meta")->Set("lastUpdated", saved.AddSeconds(5 * 60).ToBinary());
                 CurrencyOf(save, CurrencyType::Gold).Set("current", 4000.f);
             });
         },
         false, -1},
    };
    for (const auto& [way, copyOf, asks, clock] : cases) {
        SCOPED_TRACE(way);
        RestorePhone();
        const std::string copy = copyOf(played);
        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &copy)});
        LaunchAgainstFake(clock);
        game->UntilText("status", "Tap to continue");
        game->Tap("tap-awaiter");
        if (asks) {
            game->UntilShown("cloud-load");
            EXPECT_EQ(Saved(), before);
            game->Tap("cloud-load");
        }
        game->Until("the save that takes the device's place", [&] { return !KeptBeside(phone).empty(); });
        EXPECT_EQ(KeptBeside(phone),
                  (std::map<std::string, std::string>{{"data.sav.replaced", platform::Fingerprint(before)}}));
        EXPECT_EQ(Storage().Model().Meta.playFabId, Account);
    }
}

// A copy that is the device's own loads without a question and keeps nothing beside it.
TEST_F(ForeignServer, TheDevicesOwnCopyLoadsAndKeepsNothing) {
    PlayOnPhone();
    fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &played)});
    LaunchAgainstFake(1);
    game->UntilText("status", "Tap to continue");
    game->Tap("tap-awaiter");
    game->UntilScene("1.0");
    game->Until("the save", [&] { return Saved() != before; });
    EXPECT_FALSE(game->IsShown("cloud-load"));
    EXPECT_TRUE(KeptBeside(phone).empty());
}

// An answer that the game cannot read says so and names the server; trying again is offered, and a new game never is,
// for the server did not say that the account is gone.
TEST_F(ForeignServer, AnAnswerThatCannotBeReadOffersToTryAgain) {
    PlayOnPhone();
    const std::string redirect = fake.Url() + platform::routes::DeviceLogin;
    const struct {
        const char* way;
        FakeAnswer answer;
    } cases[] = {
        {"no JSON", {200, "{\"playerId\": \"ANN\", "}},
        {"a refusal as if it were a success", {200, R"({"code":1001,"name":"AccountNotFound","message":"gone"})"}},
        {"a success as if it were a failure", {500, FakeServer::LoginAnswer(Account)}},
        {"a redirect to itself", {302, "", redirect}},
        {"an empty player id", {200, FakeServer::LoginAnswer("")}},
        {"a player id with a space", {200, FakeServer::LoginAnswer("AN N")}},
        {"a player id with a delete", {200, FakeServer::LoginAnswer("AN\x7fN")}},
        {"a player id of 65 characters", {200, FakeServer::LoginAnswer(std::string(65, 'A'))}},
        {"a player id of 4 MB", {200, FakeServer::LoginAnswer(std::string(4 << 20, 'A'))}},
        {"a session that is empty", {200, R"({"playerId":"ANN","session":"","userData":{}})"}},
        {"an error code past any number", {400, R"({"code":99999999999,"message":"no"})"}},
        {"an error code below any number", {400, R"({"code":-99999999999,"message":"no"})"}},
    };
    for (const auto& [way, answer] : cases) {
        SCOPED_TRACE(way);
        RestorePhone();
        fake.On(platform::routes::DeviceLogin, answer);
        LaunchAgainstFake(1);
        game->UntilShown("retry-button");
        EXPECT_THAT(game->TextOf("retry-reason"), HasSubstr("its answer could not be read"));
        EXPECT_THAT(game->TextOf("retry-reason"), HasSubstr(fake.Url()));
        EXPECT_FALSE(game->IsShown("new-game-button"));
        EXPECT_FALSE(game->IsShown("btn-login"));
        EXPECT_EQ(Saved(), before);

        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &played)});
        game->Tap("retry-button");
        game->UntilText("status", "Tap to continue");
        EXPECT_EQ(PlayfabService::Instance->PlayFabId(), Account);
    }
    // Ids that a server may well issue are read as they are: as another account's than the save's.
    for (const std::string& id : {std::string("a"), std::string(64, 'Z'), std::string("peer-0_x.y")}) {
        SCOPED_TRACE(id);
        RestorePhone();
        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(id)});
        LaunchAgainstFake(1);
        game->UntilShown("btn-login");
        EXPECT_FALSE(game->IsShown("retry-button"));
        EXPECT_EQ(Saved(), before);
    }
}

// The e-mail forms say the same of an answer that cannot be read, and name the server, where the player tries again.
TEST_F(ForeignServer, TheEmailFormsNameTheServerWhoseAnswerCannotBeRead) {
    PlayOnPhone();
    const struct {
        const char* way;
        const char* route;
        const char* form;
        const char* button;
        FakeAnswer answer;
    } cases[] = {
        {"a log-in answered with no JSON",
         platform::routes::EmailLogin,
         "login-container",
         "button-login",
         {200, "{\"playerId\": "}},
        {"a log-in answered by a redirect",
         platform::routes::EmailLogin,
         "login-container",
         "button-login",
         {302, "", fake.Url() + platform::routes::EmailLogin}},
        {"a sign-up answered by an empty player id",
         platform::routes::Register,
         "sign-up-container",
         "button-sign-up",
         {200, FakeServer::LoginAnswer("")}},
    };
    for (const auto& [way, route, form, button, answer] : cases) {
        SCOPED_TRACE(way);
        RestorePhone();
        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer("a")});
        fake.On(route, answer);
        LaunchAgainstFake(1);
        game->UntilShown("btn-login");
        game->Tap("btn-login");
        if (std::string_view(form) == "sign-up-container") game->Tap("sign-up-switch-button");
        FillForm(*game, form, "ann@example.com", Password);
        game->Tap(button);
        const std::string field = std::string(form) + "/input-field-password";
        game->UntilText(field, "could not be read");
        EXPECT_THAT(game->TextOf(field), HasSubstr(fake.Url()));
        EXPECT_TRUE(engine::ui::FindShown(std::string(form) + "/" + button)->IsEnabled());
        EXPECT_EQ(Saved(), before);
    }
}

// The games profile's sign-in names a player as the log-in does, or its answer cannot be read; the title never shows
// what else a server put there.
TEST_F(ForeignServer, TheGamesProfilesSignInNamesAPlayerOrCannotBeRead) {
    PlayOnPhone();
    fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer("a")});
    fake.On(platform::routes::GamesAuthCode, FakeAnswer{200, R"({"code":"a code"})"});
    const std::string huge(4 << 20, 'A');
    fake.On(platform::routes::SignInWithCode,
            FakeAnswer{200, engine::Json::Object({{"playerId", huge}, {"token", "a token"}}).Dump()});
    LaunchAgainstFake(1);
    game->UntilShown("btn-login-gpgs");
    game->Tap("btn-login-gpgs");
    game->Tap("button-sign-in-gpgs");
    game->UntilShown("SystemDialog/accept");
    game->Tap("SystemDialog/accept");
    game->UntilText("error-msg", "could not be read");
    EXPECT_THAT(game->TextOf("error-msg"), HasSubstr(fake.Url()));
    EXPECT_THAT(game->TextOf("unity-user-info"), Not(HasSubstr("AAAA")));
    EXPECT_EQ(Saved(), before);
}

// The details of a refusal are cut as its message is, and no more of them are kept than the forms could show.
TEST_F(ForeignServer, ARefusalsDetailsAreCutAndFew) {
    PlayOnPhone();
    const std::string words(400, 'w');
    platform::ServiceError refusal = platform::ServiceError::Of(platform::ErrorCode::InvalidParams, "Refused");
    refusal.details.emplace();
    for (int field = 0; field < 20; ++field)
        refusal.details->emplace_back(fmt::format("f{}{}", field, words), std::vector<std::string>(10, words));
    std::string shown = "Refused";
    const std::string cut = std::string(297, 'w') + "...";
    for (int field = 0; field < 8; ++field) {
        const std::string name = fmt::format("f{}{}", field, std::string(297 - 2, 'w')) + "...";
        for (int message = 0; message < 4; ++message) shown += "\n" + name + ": " + cut;
    }
    fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer("a")});
    fake.On(platform::routes::EmailLogin, FakeAnswer{400, platform::ErrorToJson(refusal).Dump()});
    LaunchAgainstFake(1);
    game->UntilShown("btn-login");
    game->Tap("btn-login");
    FillForm(*game, "login-container", "ann@example.com", Password);
    game->Tap("button-login");
    game->UntilShown("login-container/input-field-password/.error-text");
    const auto* label =
        dynamic_cast<engine::ui::Label*>(engine::ui::FindShown("login-container/input-field-password/.error-text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), shown);
    EXPECT_EQ(Saved(), before);
}

// What a server says is shown in a few hundred characters, without what would steer a terminal or turn the text.
TEST_F(ForeignServer, AServersWordsAreCutAndCleaned) {
    PlayOnPhone();
    const struct {
        const char* way;
        std::string message;
        std::string shown;
    } cases[] = {
        {"12 MB of words", std::string(12 << 20, 'w'), std::string(297, 'w') + "..."},
        {"just as many as are kept", std::string(300, 'w'), std::string(300, 'w')},
        {"one more than are kept", std::string(301, 'w'), std::string(297, 'w') + "..."},
        {"control characters", "Wait\x1b[2J\r\n\t\x7f \xc2\x85 now", "Wait [2J" + std::string(7, ' ') + "now"},
        // They never reach the game as they were sent: the JSON that carries them reads each as a mark of its own.
        {"bytes that are no UTF-8", "Wait \xff\xc0\x80 \xe2\x82 now", "Wait \ufffd\ufffd\ufffd \ufffd\ufffd now"},
        {"marks that turn the text", "Wait \u202e\u2066won\u2069", "Wait   won "},
        {"accented words", "Attendez un peu, s'il vous pla\u00eet", "Attendez un peu, s'il vous pla\u00eet"},
    };
    for (const auto& [way, message, shown] : cases) {
        SCOPED_TRACE(way);
        RestorePhone();
        const platform::ServiceError refusal = platform::ServiceError::Of(platform::ErrorCode::RateLimited, message);
        fake.On(platform::routes::DeviceLogin, FakeAnswer{429, platform::ErrorToJson(refusal).Dump()});
        LaunchAgainstFake(1);
        game->UntilShown("retry-button");
        game->UntilShown("error-msg");
        EXPECT_EQ(game->TextOf("error-msg"), shown);
        EXPECT_EQ(Saved(), before);
    }
}

// A copy with more keys than a save has records is refused before it is read, and kept, and the device's save goes
// on; one at the bound is read. The time it took is in bench.
TEST_F(ForeignServer, ACopyOfTooManyKeysIsRefusedAndKept) {
    PlayOnPhone();
    const std::size_t records = engine::Json::Parse(played).Members().size();
    const std::string restamped = Restamped(played, 1);
    for (const std::size_t keys : {std::size_t{256}, std::size_t{257}, std::size_t{100'000}}) {
        SCOPED_TRACE(keys);
        RestorePhone();
        engine::Json copy = engine::Json::Parse(restamped);
        for (std::size_t key = records; key < keys; ++key) copy.Members().push_back({fmt::format("k{}", key), 0});
        const std::string text = copy.Dump();
        fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &text)});
        LaunchAgainstFake(2);
        game->UntilText("status", "Tap to continue");
        game->Tap("tap-awaiter");
        game->UntilScene("1.0");
        const auto kept = KeptBeside(phone);
        if (keys <= 256) {
            EXPECT_EQ(kept, (std::map<std::string, std::string>{{"data.sav.replaced", platform::Fingerprint(before)}}));
        } else {
            EXPECT_EQ(kept, (std::map<std::string, std::string>{{"data.sav.cloud", platform::Fingerprint(text)}}));
        }
    }
}

// A room that names its members twice, or more of them than it seats, is joined with each of them once and no more
// than the scene's room seats; the player keeps a seat, though the room names it last.
TEST_F(ForeignServer, AJoinedRoomSeatsEachMemberOnceAndTheMostThatItSeats) {
    PlayOnPhone();
    fake.On(platform::routes::AccountInfo, FakeAnswer{200, R"({"username":"ann"})"});
    const std::string token = "a secret." + platform::SealKeys::Generate().publicKey;
    fake.On(platform::routes::RoomToken, FakeAnswer{200, engine::Json::Object({{"token", token}}).Dump()});
    fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &played)});
    std::vector<std::string> present(3, "BOB");
    for (int i = 0; i < 20; ++i) present.push_back(fmt::format("p{}", i));
    FakeRoomServer rooms(fake.Port(), Account, present);
    LaunchAgainstFake(1);
    game->UntilText("status", "Tap to continue");
    game->Tap("tap-awaiter");
    game->UntilScene("1.0");
    ASSERT_TRUE(PlayUntil(*game, [&] { return Rooms().InRoom() && rooms.HasSeated(); }));
    std::vector<std::string> seated;
    for (const platform::RoomPlayer& player : Rooms().CurrentRoom()->players) seated.push_back(player.userId);
    EXPECT_EQ(seated, (std::vector<std::string>{"BOB", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", Account}));
    EXPECT_TRUE(KeptBeside(phone).empty());
}

// A burst from the room server is taken a few messages a frame, and nothing of it is lost; the room seats no more than
// the scene's room does, nobody twice, and each newcomer hears of the player once.
TEST_F(ForeignServer, ABurstFromTheRoomServerIsTakenAFewAFrame) {
    using namespace platform::room;
    PlayOnPhone();
    fake.On(platform::routes::AccountInfo, FakeAnswer{200, R"({"username":"ann"})"});
    const std::string token = "a secret." + platform::SealKeys::Generate().publicKey;
    fake.On(platform::routes::RoomToken, FakeAnswer{200, engine::Json::Object({{"token", token}}).Dump()});
    fake.On(platform::routes::DeviceLogin, FakeAnswer{200, FakeServer::LoginAnswer(Account, &played)});
    const auto entering = [](const std::string& id) { return Encode<ServerMessage>(PlayerEntered{{id, {}}}); };
    // The last message of each burst, which tells the test that the game has taken all before it.
    constexpr std::int32_t Last = -1;
    const auto moving = [](const std::string& id, std::int32_t x) {
        return Encode<ServerMessage>(PropertiesChanged{{id, {{"XplayerPos", x}}}});
    };
    const auto introduced = [](std::initializer_list<std::string> ids) {
        std::map<std::string, int> calls;
        for (const std::string& id : ids) calls[id] = 8;
        return calls;
    };
    struct Case {
        const char* way;
        std::vector<std::string> burst;
        std::size_t members;
        std::map<std::string, int> introductions;
    };
    std::vector<Case> cases;
    cases.push_back({"one member who enters 2,000 times", std::vector(2000, entering("BOB")), 2, introduced({"BOB"})});
    cases.back().burst.push_back(moving("BOB", Last));
    cases.push_back({"2,000 members who enter",
                     {},
                     TownSceneSeats,
                     introduced({"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"})});
    for (int i = 0; i < 2000; ++i) cases.back().burst.push_back(entering(fmt::format("p{}", i)));
    cases.back().burst.push_back(moving("p0", Last));
    cases.push_back({"a member who moves 2,000 times", {entering("BOB")}, 2, introduced({"BOB"})});
    for (int i = 1; i <= 2000; ++i) cases.back().burst.push_back(moving("BOB", i == 2000 ? Last : i));

    for (const auto& [way, burst, members, introductions] : cases) {
        SCOPED_TRACE(way);
        RestorePhone();
        FakeRoomServer rooms(fake.Port(), Account);
        LaunchAgainstFake(1);
        const engine::Object listener;
        int moves = 0, thisFrame = 0, mostInAFrame = 0;
        bool ended = false;
        Rooms().OnPlayerPropertiesChanged.Subscribe(&listener, [&](const platform::RoomPlayer& player) {
            ++moves;
            ++thisFrame;
            ended = ended || player.Property("XplayerPos") == Last;
        });
        game->UntilText("status", "Tap to continue");
        game->Tap("tap-awaiter");
        game->UntilScene("1.0");
        ASSERT_TRUE(PlayUntil(*game, [&] { return Rooms().InRoom() && rooms.HasSeated(); }));
        thisFrame = 0;
        rooms.Send(burst);
        ASSERT_TRUE(PlayUntil(*game, [&] {
            mostInAFrame = std::max(mostInAFrame, std::exchange(thisFrame, 0));
            return ended;
        }));
        // Sent after all that the burst brought, so that it arrives after every answer to it.
        Rooms().SetProperties({{"done", 1}});
        ASSERT_TRUE(PlayUntil(*game, [&] { return std::ranges::count(rooms.PropertyKeys(), "done") > 0; }));

        EXPECT_EQ(Rooms().CurrentRoom()->players.size(), members);
        EXPECT_EQ(engine::World::FindAll<NetworkPlayerSync>().size(), members - 1);
        std::map<std::string, int> calls = rooms.CallsTo();
        calls.erase("");
        EXPECT_EQ(calls, introductions);
        if (moves > 1) {
            EXPECT_EQ(moves, 2000);
            EXPECT_EQ(mostInAFrame, 64);
        }
        EXPECT_EQ(KeptBeside(phone).size(), 0u);
    }
}

}  // namespace
}  // namespace game
