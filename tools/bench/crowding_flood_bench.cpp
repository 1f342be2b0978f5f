#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bench/percentile.h"
#include "engine/core/json.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "server/raw_connection.h"
#include "server/server.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
namespace routes = platform::routes;

enum class Crowd { None, OwnersOfManyNetworks, Guesses, IdleConnections, SlowHeads, SlowUploads, OwnersOfSixNetworks };

constexpr const char* Password = "correct horse";
constexpr int Owners = 12;

std::unique_ptr<httplib::Client> From(const std::string& url, const std::string& address) {
    auto client = std::make_unique<httplib::Client>(url);
    client->set_interface(address);
    client->set_read_timeout(60s);
    client->set_write_timeout(60s);
    return client;
}

int Post(httplib::Client& client, const char* route, const engine::Json& body, const httplib::Headers& headers = {}) {
    const auto answer = client.Post(route, headers, body.Dump(), "application/json");
    return answer ? answer->status : 0;
}

engine::Json Registration(const std::string& email) {
    return engine::Json::Object({{"username", "someone"}, {"email", email}, {"password", Password}});
}

engine::Json Login(const std::string& email, const char* password = Password) {
    return engine::Json::Object({{"email", email}, {"password", password}});
}

/// One kind of honest request's times and refusals.
struct Measured {
    std::vector<double> times;
    int refused = 0;

    template <class Request>
    void Time(const Request& request) {
        const auto started = Stopwatch::now();
        refused += request() != 200;
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count());
    }
};

/// Keeps opening connections from one address and holding each as the kind says until the server drops it.
void Crowding(Crowd crowd, int port, const std::string& session, const std::atomic<bool>& flooding) {
    const std::string head = "POST /v1/account/write-data HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
    while (flooding) {
        try {
            server_tests::RawConnection connection(port, "127.70.0.1");
            if (crowd == Crowd::IdleConnections) {
                while (flooding && !connection.Closed()) connection.Read(200ms);
            } else if (crowd == Crowd::SlowHeads) {
                bool open = connection.Send(head);
                while (flooding && open) {
                    std::this_thread::sleep_for(100ms);
                    open = connection.Send("X-Pad: 0\r\n");
                }
            } else {
                // 80 KB a second of a save as large as the server takes, to the account of one session.
                bool open = connection.Send(head + "Authorization: Bearer " + session +
                                            "\r\nContent-Length: 6000000\r\n\r\n{\"key\":\"PlayerData\",\"value\":\"");
                const std::string part(8 * 1024, 's');
                while (flooding && open) {
                    std::this_thread::sleep_for(100ms);
                    open = connection.Send(part);
                }
            }
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(10ms);
        }
    }
}

/// What honest players see while others crowd the server, as the program runs with its own limits: 0, nobody; 1,
/// twenty networks of six accounts each, every account logging in to itself from its own address, one request at a
/// time a network; 2, wrong passwords on 40 connections from twenty networks, each address changed before its own
/// limit would slow it; 3, 40 connections from one address that send nothing; 4, 40 heads from one address that never
/// end; 5, 40 saves of one account from one address, sent at 80 KB a second; 6, as 1 with six networks. Reports the
/// median and the 99th percentile in milliseconds, and the refusals, of owners' logins from their own networks, of
/// sign-ups and of first logins from new networks, each from a network without failures, and of a player's saves.
void ServerHonestDuringACrowdFlood(benchmark::State& state) {
    const auto crowd = static_cast<Crowd>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hearthward-" + platform::RandomHex(12));
    std::optional<server::Server> server(
        server::ServerOptions{.dataFolder = folder, .limits = server::Limits::Program()});
    const std::string url = server->Url();

    const auto ownerEmail = [](int n) { return fmt::format("owner{}@example.com", n); };
    const auto ownerAddress = [](int n) { return fmt::format("127.40.{}.2", n + 1); };
    const auto travellerEmail = [](int n) { return fmt::format("traveller{}@example.com", n); };
    std::vector<std::unique_ptr<httplib::Client>> owners;
    for (int n = 0; n < Owners; ++n) {
        owners.push_back(From(url, ownerAddress(n)));
        Post(*owners.back(), routes::Register, Registration(ownerEmail(n)));
        Post(*From(url, fmt::format("127.45.{}.2", n + 1)), routes::Register, Registration(travellerEmail(n)));
    }
    const auto player = From(url, "127.0.0.2");
    const engine::Json device = engine::Json::Object({{"deviceId", platform::NewSecret()}, {"create", true}});
    const auto session = player->Post(routes::DeviceLogin, device.Dump(), "application/json");
    const std::string token = session ? engine::Json::Parse(session->body)["session"].AsString() : "";
    const httplib::Headers bearer{{"Authorization", "Bearer " + token}};

    const int Networks = crowd == Crowd::OwnersOfSixNetworks ? 6 : 20;
    constexpr int AccountsEach = 6;
    const auto neighbour = [](int network, int account) { return fmt::format("n{}-{}@example.com", network, account); };
    const auto neighbourAddress = [](int network, int account) {
        return fmt::format("127.41.{}.{}", network + 1, account + 2);
    };
    const bool neighbours = crowd == Crowd::OwnersOfManyNetworks || crowd == Crowd::OwnersOfSixNetworks;
    if (neighbours) {
        for (int network = 0; network < Networks; ++network) {
            for (int a = 0; a < AccountsEach; ++a)
                Post(*From(url, neighbourAddress(network, a)), routes::Register, Registration(neighbour(network, a)));
        }
    }

    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    for (int t = 0; t < 40; ++t) {
        flood.emplace_back([&, t] {
            if (neighbours && t < Networks) {
                std::vector<std::unique_ptr<httplib::Client>> own;
                for (int a = 0; a < AccountsEach; ++a) own.push_back(From(url, neighbourAddress(t, a)));
                for (int i = 0; flooding; ++i)
                    Post(*own[i % AccountsEach], routes::EmailLogin, Login(neighbour(t, i % AccountsEach)));
            } else if (crowd == Crowd::Guesses) {
                for (int round = 0; flooding; ++round) {
                    const auto guesser =
                        From(url, fmt::format("127.{}.{}.{}", 80 + t % Networks,
                                              t / Networks + 1 + 2 * (round / 250 % 100), round % 250 + 1));
                    for (int i = 0; i < 20 && flooding; ++i)
                        Post(*guesser, routes::EmailLogin, Login(fmt::format("v{}-{}@example.com", t, i), "guess"));
                }
            } else if (crowd >= Crowd::IdleConnections && crowd <= Crowd::SlowUploads) {
                Crowding(crowd, server->Port(), token, flooding);
            }
        });
    }
    // Long enough for every crowd to have taken what it can.
    std::this_thread::sleep_for(crowd == Crowd::None ? 0s : 2s);

    Measured ownLogins, signUps, firstLogins, saves;
    const engine::Json save = engine::Json::Object({{"key", "Honest"}, {"value", std::string(50'000, 'h')}});
    int next = 0;
    for (auto _ : state) {
        // Each owner logs in less often than the owners' limit a minute, so that every login may be an owner's.
        const auto begun = Stopwatch::now();
        const int n = next++;
        ownLogins.Time([&] { return Post(*owners[n % Owners], routes::EmailLogin, Login(ownerEmail(n % Owners))); });
        signUps.Time([&] {
            return Post(*From(url, fmt::format("127.50.{}.{}", n / 200 + 1, n % 200 + 1)), routes::Register,
                        Registration(fmt::format("new{}@example.com", n)));
        });
        firstLogins.Time([&] {
            return Post(*From(url, fmt::format("127.60.{}.{}", n / 200 + 1, n % 200 + 1)), routes::EmailLogin,
                        Login(travellerEmail(n % Owners)));
        });
        saves.Time([&] { return Post(*player, routes::WriteUserData, save, bearer); });
        std::this_thread::sleep_until(begun + 250ms);
    }
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    server.reset();
    std::filesystem::remove_all(folder);

    for (const auto& [name, measured] : {std::pair{"owner_login", &ownLogins},
                                         {"sign_up", &signUps},
                                         {"first_login", &firstLogins},
                                         {"save", &saves}}) {
        state.counters[std::string(name) + "_p50_ms"] = bench::Percentile(measured->times, 0.5);
        state.counters[std::string(name) + "_p99_ms"] = bench::Percentile(measured->times, 0.99);
        state.counters[std::string(name) + "_refused"] = measured->refused;
    }
}
BENCHMARK(ServerHonestDuringACrowdFlood)
    ->DenseRange(0, 6)
    ->UseRealTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
