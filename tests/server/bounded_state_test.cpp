/*
 * Checks that what the server remembers about its clients stays bounded under a flood. Two tests
 * go through a running server and count rows in its tokens table; the other three drive a throttle
 * or a rate limit directly, on a clock that stands still unless the test moves it. There, an
 * answer of 0 from Admit or Take means the key is let through, and a positive one means it is
 * still remembered and has to wait.
 */
#include "platform/protocol/routes.h"
#include "server/limits.h"
#include "server/plain_client.h"
#include "server/rate_limit.h"
#include "server/server_fixture.h"
#include "server/throttle.h"

namespace server_tests {
namespace {

using engine::Json;
namespace routes = platform::routes;

using BoundedStateTest = ServerTest;

TEST_F(BoundedStateTest, OneOriginGetsAFewSignInCodesAMinuteAndOthersAreNotHeldUp) {
    // Counts stored rows, because the HTTP status alone would not show whether a refused request
    // had still left a code behind.
    const auto codes = [&] {
        return std::stoll(*server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE kind = 3"));
    };
    // The limit is kept per origin, so each client has a loopback address of its own. On a shared
    // one the flood would use up the player's allowance too.
    PlainClient flood(url, "127.0.0.2"), player(url, "127.0.0.3");
    int issued = 0;
    PlainClient::Answer refused;
    for (int i = 0; i < 100; ++i) {
        // A new games profile each time, as a flood would bring.
        const PlainClient::Answer answer =
            flood.Post(routes::GamesAuthCode, Json::Object({{"profile", fmt::format("{:040}", i)}}));
        answer.status == 200 ? void(++issued) : void(refused = answer);
    }
    EXPECT_EQ(issued, server::Limits{}.authCodesPerMinute);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body["message"].AsString(),
              "Too many sign-in codes for your network. Please try again in 60 seconds.");
    // Counted before the player asks for a code, which would add a row of the same kind.
    EXPECT_EQ(codes(), server::Limits{}.authCodesPerMinute);

    // The player's own code still signs them in.
    const Json profile = Json::Object({{"profile", std::string(40, 'p')}});
    const PlainClient::Answer code = player.Post(routes::GamesAuthCode, profile);
    ASSERT_EQ(code.status, 200);
    EXPECT_EQ(player.Post(routes::SignInWithCode, Json::Object({{"code", code.body["code"]}})).status, 200);

    // A full minute on the server's clock gives the flooding origin its allowance back.
    now += 60;
    EXPECT_EQ(flood.Post(routes::GamesAuthCode, profile).status, 200);
}

/// A clock that the test moves, for the limits on their own.
struct Time {
    std::int64_t now = 1000;
    // The returned clock points at this object, so a Time must outlive the throttle or limit that
    // uses it. A change to `now` is seen at the next reading.
    server::Clock Clock() {
        return [this] { return now; };
    }
};

TEST_F(BoundedStateTest, TheRoomTokensOfSessionsThatAreForgottenAreForgottenToo) {
    const auto count = [&](int kind) {
        return std::stoll(*server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE kind = ?", {kind}));
    };
    PlainClient device(url, "127.0.0.2");
    const Json login = Json::Object({{"deviceId", std::string(32, 'd')}, {"create", true}});
    const std::string first = device.Post(routes::DeviceLogin, login).body["session"].AsString();
    const Json credentials =
        Json::Object({{"username", "ann"}, {"email", "ann@example.com"}, {"password", "correct horse"}});
    ASSERT_EQ(device.Post(routes::AddCredentials, credentials, first).status, 200);
    const Json again = Json::Object({{"deviceId", std::string(32, 'd')}, {"create", false}});
    // Logging in again and again, each time with a room token, as a script would.
    for (int i = 0; i < 50; ++i) {
        const std::string session = device.Post(routes::DeviceLogin, again).body["session"].AsString();
        ASSERT_EQ(device.Post(routes::RoomToken, Json::Object({{"applicationId", "game"}}), session).status, 200);
    }
    // With the first login, 51 sessions were opened. Fewer than 50 left shows that old ones are
    // dropped. The first session never asked for a room token, so equal counts also need that
    // session to be gone.
    const std::int64_t sessions = count(0);
    EXPECT_LT(sessions, 50);
    EXPECT_EQ(count(1), sessions);
}

TEST(BoundedState, AThrottleForgetsItsOldestKeysButNeverAGuessInFlight) {
    Time time;
    // One failure is enough to make a key wait 100,000 seconds, far longer than the 1,000 that the
    // flood below takes. No wait can run out during the test, so a key that is let in again must
    // have been forgotten.
    server::Throttle throttle({.freeFailures = 1, .firstWait = 100'000, .maxWait = 100'000, .maxKeys = 8},
                              time.Clock());
    const auto fail = [&](const std::string& key) {
        ASSERT_EQ(throttle.Admit(key), 0) << key;
        throttle.Failed(key);
    };
    fail("old guesser");
    // Admitted but never reported as failed, so this guess stays open throughout the flood.
    ASSERT_EQ(throttle.Admit("in flight"), 0);
    // A flood of keys, more than it remembers, each newer than the last.
    for (int i = 0; i < 1000; ++i) {
        ++time.now;
        fail(fmt::format("flood {}", i));
        ASSERT_LE(throttle.Keys(), 8u) << i;
    }
    // The open guess already uses up the one free failure, so a second try is held. Had the flood
    // pushed the key out, this would be 0.
    EXPECT_GT(throttle.Admit("in flight"), 0);
    // Of the flood, the latest are remembered.
    EXPECT_GT(throttle.Admit("flood 999"), 0);
    // Keys 994 to 999 are the six latest, which fit into the eight places beside the guess in
    // flight.
    EXPECT_GT(throttle.Admit("flood 994"), 0);
    EXPECT_EQ(throttle.Admit("old guesser"), 0);
}

TEST(BoundedState, ARateLimitForgetsItsLeastRecentKeys) {
    Time time;
    // One take per key in 60 seconds, with room for eight keys.
    server::RateLimit limit(1, 60, time.Clock(), 8);
    EXPECT_EQ(limit.Take("early"), 0);
    for (int i = 0; i < 1000; ++i) {
        // The clock moves only ten seconds in all, so "early" cannot come free by age. A hundred
        // keys share each second, so the order of use has to decide which go, not the time alone.
        if (i % 100 == 0) ++time.now;
        EXPECT_EQ(limit.Take(fmt::format("flood {}", i)), 0) << i;
        ASSERT_LE(limit.Keys(), 8u) << i;
    }
    EXPECT_GT(limit.Take("flood 999"), 0);
    EXPECT_GT(limit.Take("flood 994"), 0);
    EXPECT_EQ(limit.Take("early"), 0);
}

TEST(BoundedState, TheTablesLimitsHoldManyKeysAndNoMoreThanThat) {
    Time time;
    const server::Limits limits = server::Limits::Program();
    server::Throttle throttle({.freeFailures = limits.loginFailuresPerAddress,
                               .firstWait = limits.firstWaitSeconds,
                               .maxWait = limits.longestLoginWaitSeconds,
                               .maxKeys = static_cast<std::size_t>(limits.originsRemembered)},
                              time.Clock());
    server::RateLimit limit(limits.signUpsPerMinute, 60, time.Clock(),
                            static_cast<std::size_t>(limits.signUpOriginsRemembered));
    // The clock never moves here, so no key goes for being old; only the cap on keys can remove
    // any.
    for (int i = 0; i < 100'000; ++i) {
        const std::string key = fmt::format("{}", i);
        throttle.Admit(key);
        throttle.Failed(key);
        limit.Take(key);
    }
    // The lower bound is half the cap, which leaves room for dropping many keys at one time.
    EXPECT_GE(throttle.Keys(), static_cast<std::size_t>(limits.originsRemembered) / 2);
    EXPECT_LE(throttle.Keys(), static_cast<std::size_t>(limits.originsRemembered));
    EXPECT_GE(limit.Keys(), static_cast<std::size_t>(limits.signUpOriginsRemembered) / 2);
    EXPECT_LE(limit.Keys(), static_cast<std::size_t>(limits.signUpOriginsRemembered));
}

}  // namespace
}  // namespace server_tests
