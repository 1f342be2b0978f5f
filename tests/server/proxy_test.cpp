/*
 * Runs a real nginx on loopback, configured from the site block in the server's documentation, and
 * checks what passes through it: which address a request counts against, and whether Range headers
 * split an answer. The fixture starts the server, rewrites the block's addresses and certificate
 * paths to temporary ones, starts nginx as a child process and waits until a request through it is
 * answered. Tests then talk only to the proxy's URL. A derived fixture puts a plain HTTP server
 * behind the same nginx by overriding the upstream, which must already have its port when the
 * configuration is written.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "server/caller.h"
#include "server/certificate.h"
#include "server/server_fixture.h"
#include "support/process.h"
#include "support/wait.h"

namespace server_tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The nginx program of the machine, which the tests' packages bring; empty when there is none.
std::string FindNginx() {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Debian puts it where only the administrator's search path looks.
    path += ":/usr/sbin:/usr/local/sbin";
    // The last entry has no colon after it, so a failed find is cut to the path's size. With
    // "/bin:/sbin" the entries are 0 to 4 and 5 to 10, then start is 11, past the size of 10, and
    // the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const fs::path candidate = fs::path(path.substr(start, end - start)) / "nginx";
        // An empty entry would give the relative path "nginx" and so look in the working
        // directory; it is skipped.
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

/// The site configuration that the server's documentation gives, as an operator would copy it.
std::string DocumentedSite() {
    // The build's content is the source tree's, and the documentation sits beside it.
    const fs::path docs = fs::canonical(engine::BesidePrograms("content")).parent_path() / "docs" / "server.md";
    const std::string text = engine::ReadFile(docs).value_or("");
    const std::size_t start = text.find("```nginx\n");
    // 9 is the length of the opening fence with its line feed. If that fence was not found, the
    // sum wraps round to a small offset, which does no harm as the next line checks both
    // positions.
    const std::size_t end = text.find("```", start + 9);
    if (start == std::string::npos || end == std::string::npos) return {};
    return text.substr(start + 9, end - start - 9);
}

// Changes the first occurrence only. A text that is absent fails the test, so a change to the
// documented block shows up here rather than as an nginx that listens or connects elsewhere.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname then writes back into the same
    // structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

/// nginx as a user without special rights runs it: its own prefix, configuration, pid and logs in a temporary folder,
/// in the foreground, so that the test stops it.
class ProxyTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string nginx = FindNginx();
        ASSERT_FALSE(nginx.empty()) << "nginx is missing; the packages under \"# tests\" in packages.txt bring it";
        server.emplace(server::ServerOptions{
            .dataFolder = folder.Path(), .trustedProxies = {"127.0.0.1"}, .embedded = true, .clock = [this] {
                return now.load();
            }});

        const std::string prefix = proxyFolder.Path() + "/";
        WriteCertificate(prefix + "site.pem", "localhost");
        std::string site = DocumentedSite();
        ASSERT_FALSE(site.empty()) << "docs/server.md has no nginx block";
        const int port = FreePort();
        Replace(site, "listen 7420 ssl;", fmt::format("listen 127.0.0.1:{} ssl;", port));
        Replace(site, "http://127.0.0.1:7421", Upstream());
        Replace(site, "/etc/letsencrypt/live/game.example.org/fullchain.pem", prefix + "site.pem");
        // Certificate and key are both read from the one file.
        Replace(site, "/etc/letsencrypt/live/game.example.org/privkey.pem", prefix + "site.pem");
        std::string temporary;
        // nginx sets up these folders as it starts, and its built-in places for them may be closed
        // to an ordinary user.
        for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
            temporary += fmt::format("    {}_temp_path {}{};\n", kind, prefix, kind);
        }
        // Without a daemon or a master process, the child started here is nginx itself, so its end
        // can be seen and a signal reaches it directly. Doubled braces are fmt's escape for single
        // ones.
        proxyFolder.Write("nginx.conf", fmt::format("daemon off;\nmaster_process off;\npid {0}nginx.pid;\n"
                                                    "error_log {0}error.log;\nevents {{ worker_connections 64; }}\n"
                                                    "http {{\n    access_log {0}access.log;\n{1}{2}}}\n",
                                                    prefix, temporary, site));
        proxy.emplace(
            std::vector<std::string>{nginx, "-p", prefix, "-c", prefix + "nginx.conf", "-e", prefix + "error.log"});
        proxyUrl = fmt::format("https://localhost:{}", port);

        httplib::Client health(proxyUrl);
        health.enable_server_certificate_verification(false);
        // However long nginx takes to start on a busy machine, unless it stops.
        support::WaitUntil([&] { return !proxy->Runs() || health.Get(platform::routes::Health); }, 2min, 50ms);
        // Any response will do, whatever its status: the plain server of the derived fixture
        // handles only POST and has no health route.
        ASSERT_TRUE(health.Get(platform::routes::Health)) << engine::ReadFile(prefix + "error.log").value_or("");
    }

    /// Where nginx sends the requests.
    virtual std::string Upstream() { return server->Url(); }

    // This also runs when SetUp stopped early, in which case there may be no nginx to end.
    void TearDown() override {
        if (proxy) {
            EXPECT_EQ(proxy->End(SIGTERM), 0);
        }
    }

    // Members are destroyed in reverse order, so the server goes before the clock value it reads
    // and the folder it keeps its data in.
    support::TemporaryFolder folder, proxyFolder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    std::optional<server::Server> server;
    std::optional<support::Process> proxy;
    std::string proxyUrl;
};

TEST_F(ProxyTest, TheClientsOwnAddressReachesTheServerThroughTheDocumentedNginx) {
    Device player(proxyUrl, proxyFolder.Path() + "/site.pem");
    ASSERT_TRUE(player.Register("ann@example.com", "correct horse"));

    Caller attacker(proxyUrl, "127.0.0.2");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(attacker.LogIn("ann@example.com", "guess"), 400);
    // Even the right password is held back, and the forged header does not move the request to
    // another address. The logins below succeed, so the block belongs to this address and not to
    // the account or to nginx, whose address all of them would otherwise share.
    EXPECT_EQ(attacker.LogIn("ann@example.com", "correct horse", {{"X-Forwarded-For", "127.0.0.1"}}), 429);
    EXPECT_EQ(attacker.message, "Too many failed attempts. Please try again in 4 seconds.");
    EXPECT_TRUE(player.LogIn("ann@example.com", "correct horse"));
    EXPECT_EQ(Caller(proxyUrl, "127.0.0.3").LogIn("ann@example.com", "correct horse"), 200);

    // nginx's own limit on requests holds one address back, in the server's form, and nobody else.
    Caller flood(proxyUrl, "127.0.0.4");
    int status = 0;
    // Stops at the first refusal, so the test need not know the limit; 1000 only bounds the loop
    // if there is none.
    for (int i = 0; i < 1000 && status != 429; ++i) status = flood.Post(platform::routes::AccountInfo, {});
    EXPECT_EQ(status, 429);
    EXPECT_EQ(flood.message, "Too many requests. Please wait a little and try again.");
    EXPECT_TRUE(player.LogIn("ann@example.com", "correct horse"));
}

TEST_F(ProxyTest, NeitherNginxNorTheServerSplitsAnAnswerByRange) {
    httplib::Client client(proxyUrl);
    client.enable_server_certificate_verification(false);
    const std::string login = engine::Json::Object({{"deviceId", std::string(40, 'd')}, {"create", true}}).Dump();
    const auto created = client.Post(platform::routes::DeviceLogin, login, "application/json");
    ASSERT_EQ(created->status, 200);
    const httplib::Headers bearer{
        {"Authorization", "Bearer " + engine::Json::Parse(created->body)["session"].AsString()}};
    // Logging in again returns this value, which makes the answers below large and their length
    // easy to check.
    const std::string save = engine::Json::Object({{"key", "PlayerData"}, {"value", std::string(100'000, 's')}}).Dump();
    ASSERT_EQ(client.Post(platform::routes::WriteUserData, bearer, save, "application/json")->status, 200);

    std::string ranges = "bytes=0-0";
    // Gives 20 ranges of one byte, 0-0,2-2 up to 38-38, with a gap between neighbours so that they
    // cannot be joined into one.
    for (int i = 1; i < 20; ++i) ranges += fmt::format(",{0}-{0}", i * 2);
    for (const std::string& range : {ranges, std::string("bytes=10-"), std::string("bytes=-5")}) {
        const auto answer = client.Post(platform::routes::DeviceLogin, {{"Range", range}}, login, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200) << range;
        // A single range would show as status 206 with this header, several as a multipart content
        // type.
        EXPECT_FALSE(answer->has_header("Content-Range")) << range;
        ASSERT_EQ(answer->get_header_value("Content-Type"), "application/json") << range;
        EXPECT_EQ(engine::Json::Parse(answer->body)["userData"]["PlayerData"].AsString().size(), 100'000) << range;
    }
}

/// The documented nginx in front of a plain server that would split its answers by any Range that reached it, and
/// that says which did.
class ProxyToPlainServerTest : public ProxyTest {
protected:
    // SetUp calls this while it writes the configuration, so the plain server is already serving
    // when nginx starts. It listens on a thread of its own because listen_after_bind returns only
    // once the server is stopped.
    std::string Upstream() override {
        plain.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.has_header("Range")) ++rangesSeen;
            response.set_header("Accept-Ranges", "bytes");
            response.set_content(std::string(1000, 'x'), "application/json");
        });
        const int port = plain.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { plain.listen_after_bind(); });
        EXPECT_TRUE(support::WaitUntil([this] { return plain.is_running(); })) << "the plain server did not start";
        return fmt::format("http://127.0.0.1:{}", port);
    }
    // nginx ends first, so nothing is sent on to a server that is stopping. The thread must be
    // joined before it is destroyed, or the program terminates; it is not joinable if SetUp failed
    // before Upstream ran.
    void TearDown() override {
        ProxyTest::TearDown();
        plain.stop();
        if (serving.joinable()) serving.join();
    }

    httplib::Server plain;
    std::thread serving;
    std::atomic<int> rangesSeen = 0;
};

TEST_F(ProxyToPlainServerTest, TheDocumentedNginxPassesNoRangeOnAndSplitsNoAnswer) {
    httplib::Client client(proxyUrl);
    client.enable_server_certificate_verification(false);
    for (const char* range : {"bytes=0-0,2-2,4-4", "bytes=10-", "bytes=-5"}) {
        const auto answer = client.Post(platform::routes::AccountInfo, {{"Range", range}}, "{}", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200) << range;
        EXPECT_EQ(answer->body, std::string(1000, 'x')) << range;
    }
    // The whole bodies above show that nginx did not split the answer itself, and this count that
    // it did not leave the splitting to the server behind it.
    EXPECT_EQ(rangesSeen, 0);
}

}  // namespace
}  // namespace server_tests
