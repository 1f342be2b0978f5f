#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "bench/percentile.h"
#include "bench/room_relay.h"
#include "engine/core/json.h"
#include "platform/hosted/http_backend_client.h"
#include "platform/hosted/udp_room_client.h"
#include "platform/protocol/routes.h"
#include "server/records.h"
#include "server/room_bots.h"
#include "server/server.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using bench::RelayPair;
using bench::ScratchServer;

void AwaitAnswers() {
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
}

/// Target: 500 saves a second.
void ServerSavesOf50KB(benchmark::State& state) {
    constexpr int Players = 8;
    constexpr int SavesEach = 25;
    struct Player {
        explicit Player(const platform::ServerAddress& address) : channel(address, {}) {}
        platform::HttpChannel channel;
        platform::HttpBackendClient backend{channel, platform::NewSecret()};
    };

    const ScratchServer scratch;
    std::list<Player> players;
    for (int i = 0; i < Players; ++i) players.emplace_back(scratch.address).backend.LoginWithDevice(true, {});
    AwaitAnswers();
    std::string save;
    while (save.size() < 50'000) save += R"({"key":"CopperOre","amount":1234},)";

    int stored = 0;
    for (auto _ : state) {
        for (int i = 0; i < SavesEach; ++i) {
            for (Player& player : players) {
                player.backend.WriteUserData("PlayerData", save + std::to_string(i),
                                             [&](const platform::Result<>& result) { stored += result ? 1 : 0; });
            }
        }
        AwaitAnswers();
    }
    if (stored != state.iterations() * Players * SavesEach) state.SkipWithError("A save was refused");
    state.counters["saves"] = benchmark::Counter(stored, benchmark::Counter::kIsRate);
    state.SetLabel("budget: 500 a second");
}
BENCHMARK(ServerSavesOf50KB)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

/// A player's requests while wrong passwords arrive without pause from many addresses, each address changed before its
/// own limit would slow it, on as many connections at once as the argument says. Reports the median and the 99th
/// percentile of each kind of request, in milliseconds.
void ServerDuringAPasswordFlood(benchmark::State& state) {
    const auto flooders = static_cast<int>(state.range(0));
    const ScratchServer scratch;
    const std::string url = scratch.server->Url();
    const auto post = [](httplib::Client& client, const char* route, const engine::Json& body,
                         const httplib::Headers& headers = {}) {
        const auto answer = client.Post(route, headers, body.Dump(), "application/json");
        return answer ? answer->status : 0;
    };

    httplib::Client player(url);
    player.set_interface("127.0.0.2");
    const engine::Json device = engine::Json::Object({{"deviceId", platform::NewSecret()}, {"create", true}});
    httplib::Headers bearer;
    const engine::Json login = engine::Json::Object({{"email", "owner@example.com"}, {"password", "correct horse"}});
    post(player, platform::routes::Register,
         engine::Json::Object({{"username", "owner"}, {"email", "owner@example.com"}, {"password", "correct horse"}}));
    const engine::Json save = engine::Json::Object({{"key", "PlayerData"}, {"value", std::string(50'000, 's')}});

    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    for (int t = 0; t < flooders; ++t) {
        flood.emplace_back([&, t] {
            for (int round = 0; flooding; ++round) {
                httplib::Client client(url);
                client.set_interface(fmt::format("127.{}.{}.{}", 10 + t, round / 250 % 250 + 1, round % 250 + 1));
                for (int i = 0; i < 20 && flooding; ++i) {
                    post(client, platform::routes::EmailLogin,
                         engine::Json::Object(
                             {{"email", fmt::format("v{}-{}-{}@example.com", t, round, i)}, {"password", "guess"}}));
                }
            }
        });
    }

    std::vector<double> saves, deviceLogins, emailLogins;
    int refused = 0;
    const auto timed = [&](std::vector<double>& times, const char* route, const engine::Json& body,
                           const httplib::Headers& headers = {}) {
        const auto started = Stopwatch::now();
        const auto answer = player.Post(route, headers, body.Dump(), "application/json");
        refused += !answer || answer->status != 200;
        if (answer && route == platform::routes::DeviceLogin) {
            bearer = {{"Authorization", "Bearer " + engine::Json::Parse(answer->body)["session"].AsString()}};
        }
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count());
    };
    for (auto _ : state) {
        timed(deviceLogins, platform::routes::DeviceLogin, device);
        timed(saves, platform::routes::WriteUserData, save, bearer);
        timed(emailLogins, platform::routes::EmailLogin, login);
    }
    flooding = false;
    for (std::thread& thread : flood) thread.join();

    for (const auto& [name, times] :
         {std::pair{"save", &saves}, {"device_login", &deviceLogins}, {"email_login", &emailLogins}}) {
        state.counters[std::string(name) + "_p50_ms"] = bench::Percentile(*times, 0.5);
        state.counters[std::string(name) + "_p99_ms"] = bench::Percentile(*times, 0.99);
    }
    state.counters["refused"] = refused;
}
BENCHMARK(ServerDuringAPasswordFlood)->Arg(0)->Arg(24)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

/// 200 players in 20 rooms, each calling the nine others ten times a second. Target: under 20 ms at the 99th
/// percentile.
void ServerRoomRelay(benchmark::State& state) {
    constexpr int Players = 200;
    constexpr int RoomSize = 10;
    constexpr int Calls = Players * 30;
    constexpr auto CallInterval = 100'000us / Players;

    ScratchServer scratch;
    server::Records& records = scratch.server->GetRecords();
    const Stopwatch::time_point start = Stopwatch::now();
    const auto microseconds = [start] { return static_cast<std::int32_t>((Stopwatch::now() - start) / 1us); };
    const engine::Object owner;
    std::vector<std::int32_t> delays;
    std::vector<std::unique_ptr<platform::RoomClient>> clients;
    for (int i = 0; i < Players; ++i) {
        // Straight into the table, since hashing 200 passwords is not what is measured.
        const std::string id = "player" + std::to_string(i);
        records.database.Run("INSERT INTO accounts(id, username) VALUES(?1, ?1)", {id});
        platform::RoomClient& client = *clients.emplace_back(platform::MakeUdpRoomClient(scratch.address));
        client.OnConnectedToMaster.Subscribe(
            &owner, [&client, i] { client.JoinOrCreateRoom("room" + std::to_string(i / RoomSize), {RoomSize}); });
        client.OnRemoteCall.Subscribe(&owner, [&](const platform::RemoteCall& call) {
            delays.push_back(microseconds() - std::get<std::int32_t>(call.arguments.at(0)));
        });
        const std::string session = records.tokens.Issue(server::TokenKind::Session, id);
        client.Connect(id, records.accounts.IssueRoomToken(id, session) + platform::room::TokenSeparator +
                               records.RoomKeys().publicKey);
    }
    const auto pumpUntil = [&](const auto& done) {
        const auto deadline = Stopwatch::now() + 20s;
        while (!done() && Stopwatch::now() < deadline) {
            for (const auto& client : clients) client->Update();
            std::this_thread::sleep_for(200us);
        }
    };
    pumpUntil([&] { return std::ranges::all_of(clients, [](const auto& client) { return client->InRoom(); }); });

    constexpr std::size_t Deliveries = Calls * (RoomSize - 1);
    for (auto _ : state) {
        const Stopwatch::time_point begun = Stopwatch::now();
        int sent = 0;
        pumpUntil([&] {
            for (; sent < Calls && begun + sent * CallInterval <= Stopwatch::now(); ++sent) {
                clients[sent % Players]->Call("", 1000, "Move", {microseconds()});
            }
            return delays.size() == Deliveries;
        });
    }
    if (delays.size() != Deliveries) return state.SkipWithError("Calls went missing");
    std::ranges::sort(delays);
    state.counters["median_ms"] = delays[Deliveries / 2] / 1000.0;
    state.counters["p99_ms"] = delays[Deliveries * 99 / 100] / 1000.0;
    state.SetLabel("budget: 20 ms p99");
}
BENCHMARK(ServerRoomRelay)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// Two players who call each other a hundred times a second, while 24 others write saves of 1 MB as fast as the server
/// keeps them and one more comes into the rooms again and again, each time with a token to check. Target: under 20 ms
/// at the 99th percentile.
void ServerRoomRelayWhileSavesFlood(benchmark::State& state) {
    constexpr int Writers = 24;
    constexpr auto Duration = 6s;
    constexpr auto CallInterval = 10ms;
    struct Writer {
        explicit Writer(const platform::ServerAddress& address) : channel(address, {}) {}
        platform::HttpChannel channel;
        platform::HttpBackendClient backend{channel, platform::NewSecret()};
    };

    ScratchServer scratch;
    server::Records& records = scratch.server->GetRecords();
    // Issued before the flood, since this thread must not wait for the database while it measures.
    RelayPair pair(scratch.address, records);
    const auto comer = platform::MakeUdpRoomClient(scratch.address);
    const std::string comerToken = server_tests::RoomTokenOf(records, "comer");
    const auto pump = [&] {
        pair.Update();
        comer->Update();
        engine::Worker::DeliverResults();
        std::this_thread::sleep_for(200us);
    };
    for (const auto deadline = Stopwatch::now() + 10s; Stopwatch::now() < deadline;) {
        if (pair.Met()) break;
        pump();
    }
    if (!pair.Met()) return state.SkipWithError("The pair did not meet");

    std::string save(1'000'000, 'x');
    std::list<Writer> writers;
    int stored = 0;
    bool flooding = true;
    std::function<void(Writer&)> write = [&](Writer& writer) {
        writer.backend.WriteUserData("PlayerData", save, [&](const platform::Result<>& result) {
            stored += result ? 1 : 0;
            if (flooding) write(writer);
        });
    };
    for (int i = 0; i < Writers; ++i) {
        Writer& writer = writers.emplace_back(scratch.address);
        writer.backend.LoginWithDevice(true, [&](const platform::Result<platform::LoginResult>&) { write(writer); });
    }
    int comings = 0;
    for (auto _ : state) {
        const Stopwatch::time_point begun = Stopwatch::now();
        Stopwatch::time_point nextCall = begun;
        while (Stopwatch::now() < begun + Duration) {
            if (Stopwatch::now() >= nextCall) {
                pair.Call();
                nextCall += CallInterval;
            }
            if (comer->IsConnectedAndReady()) {
                ++comings;
                comer->Disconnect();
            } else if (!comer->IsConnected()) {
                comer->Connect("comer", comerToken);
            }
            pump();
        }
    }
    flooding = false;
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    if (pair.delays.empty() || stored == 0 || comings == 0) return state.SkipWithError("Nothing was measured");
    pair.Report(state);
    state.counters["saves_of_1MB"] = benchmark::Counter(stored, benchmark::Counter::kIsRate);
    state.counters["comings"] = comings;
    state.SetLabel("budget: 20 ms p99");
}
BENCHMARK(ServerRoomRelayWhileSavesFlood)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// An owner's e-mail logins from their own network during one of the floods that try the limits on passwords, from many
/// addresses at once: 1, wrong passwords at addresses without an account; 2, device sign-ups, after strangers have
/// guessed at the owner's account past its ceiling; 3, 400 accounts on two networks, each logging in to itself, beside
/// strangers' guesses; 4, recovery requests for the owner's address and for missing ones. Reports the median and the
/// 99th percentile in milliseconds, and how many of the owner's logins were refused; for 4, also the median time to
/// answer a recovery request for an address with an account and for one without.
void ServerOwnersLoginDuringAFlood(benchmark::State& state) {
    const auto kind = state.range(0);
    const ScratchServer scratch;
    const std::string url = scratch.server->Url();
    const auto post = [](httplib::Client& client, const char* route, const engine::Json& body) {
        const auto answer = client.Post(route, body.Dump(), "application/json");
        return answer ? answer->status : 0;
    };
    const auto registration = [](const std::string& email) {
        return engine::Json::Object({{"username", "someone"}, {"email", email}, {"password", "correct horse"}});
    };
    const auto login = [](const std::string& email, const char* password = "correct horse") {
        return engine::Json::Object({{"email", email}, {"password", password}});
    };
    const auto at = [&](const std::string& address) {
        auto client = std::make_unique<httplib::Client>(url);
        client->set_interface(address);
        return client;
    };
    const auto spread = [](int thread, int round) {
        return fmt::format("127.{}.{}.{}", 10 + thread, round / 250 % 250 + 1, round % 250 + 1);
    };
    // Several owners, each on a network of their own and logging in less often than an owner may.
    constexpr int Owners = 8;
    const auto ownerEmail = [](int n) { return fmt::format("owner{}@example.com", n); };
    std::vector<std::unique_ptr<httplib::Client>> owners;
    for (int n = 0; n < Owners; ++n) {
        owners.push_back(at(fmt::format("127.0.0.{}", n + 2)));
        post(*owners.back(), platform::routes::Register, registration(ownerEmail(n)));
    }
    constexpr int Networks = 2, AccountsEach = 200;
    const auto mallory = [](int network, int account) { return fmt::format("m{}-{}@example.com", network, account); };
    if (kind == 2) {
        for (int n = 0; n < Owners; ++n) {
            for (int i = 0; i < 22; ++i)
                post(*at(spread(0, n * 22 + i)), platform::routes::EmailLogin, login(ownerEmail(n), "guess"));
        }
    }
    if (kind == 3) {
        std::vector<std::thread> registrars;
        for (int t = 0; t < 8; ++t) {
            registrars.emplace_back([&, t] {
                const auto registrar = at(fmt::format("127.0.3.{}", t % Networks + 1));
                for (int a = t / Networks; a < AccountsEach; a += 4)
                    post(*registrar, platform::routes::Register, registration(mallory(t % Networks, a)));
            });
        }
        for (std::thread& thread : registrars) thread.join();
    }

    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    std::vector<double> existing, missing;
    std::mutex recoveries;
    for (int t = 0; t < 24; ++t) {
        flood.emplace_back([&, t] {
            for (int round = 0; flooding; ++round) {
                const auto client =
                    at(kind == 3 && t < 16 ? fmt::format("127.0.3.{}", t % Networks + 1) : spread(t, round));
                for (int i = 0; i < 5 && flooding; ++i) {
                    if (kind == 1 || (kind == 3 && t >= 16)) {
                        post(*client, platform::routes::EmailLogin,
                             login(fmt::format("v{}-{}-{}@example.com", t, round, i), "guess"));
                    } else if (kind == 2) {
                        post(*client, platform::routes::DeviceLogin,
                             engine::Json::Object({{"deviceId", platform::NewSecret()}, {"create", true}}));
                    } else if (kind == 3) {
                        post(*client, platform::routes::EmailLogin,
                             login(mallory(t % Networks, (round * 5 + i) % AccountsEach)));
                    } else if (kind == 4) {
                        const bool has = i % 2 == 0;
                        const auto started = Stopwatch::now();
                        post(*client, platform::routes::Recover,
                             engine::Json::Object(
                                 {{"email", has ? ownerEmail(0) : "nobody@example.com"}, {"titleId", "title"}}));
                        const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count();
                        const std::scoped_lock lock(recoveries);
                        (has ? existing : missing).push_back(ms);
                    }
                }
                if (kind == 0) std::this_thread::sleep_for(10ms);
            }
        });
    }

    std::vector<double> times;
    int refused = 0;
    int next = 0;
    for (auto _ : state) {
        const auto started = Stopwatch::now();
        refused += post(*owners[next % Owners], platform::routes::EmailLogin, login(ownerEmail(next % Owners))) != 200;
        ++next;
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count());
    }
    flooding = false;
    for (std::thread& thread : flood) thread.join();

    state.counters["login_p50_ms"] = bench::Percentile(times, 0.5);
    state.counters["login_p99_ms"] = bench::Percentile(times, 0.99);
    state.counters["refused"] = refused;
    if (kind == 4) {
        state.counters["recover_existing_p50_ms"] = bench::Percentile(existing, 0.5);
        state.counters["recover_missing_p50_ms"] = bench::Percentile(missing, 0.5);
    }
}
BENCHMARK(ServerOwnersLoginDuringAFlood)->DenseRange(0, 4)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

/// How long a recovery request takes to answer, one at a time, for an address with an account and for one without,
/// each from origins of its own; the medians in milliseconds should match.
void ServerRecoveryAnswers(benchmark::State& state) {
    const ScratchServer scratch;
    const std::string url = scratch.server->Url();
    httplib::Client registrar(url);
    registrar.Post(
        platform::routes::Register,
        engine::Json::Object({{"username", "owner"}, {"email", "owner@example.com"}, {"password", "correct horse"}})
            .Dump(),
        "application/json");
    std::vector<double> existing, missing;
    int round = 0;
    for (auto _ : state) {
        httplib::Client client(url);
        client.set_interface(fmt::format("127.{}.{}.{}", 10 + round / 62'500, round / 250 % 250 + 1, round % 250 + 1));
        const bool has = round++ % 2 == 0;
        const std::string body =
            engine::Json::Object({{"email", has ? "owner@example.com" : "nobody@example.com"}, {"titleId", "title"}})
                .Dump();
        const auto started = Stopwatch::now();
        client.Post(platform::routes::Recover, body, "application/json");
        (has ? existing : missing)
            .push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count());
    }
    state.counters["existing_p50_ms"] = bench::Percentile(existing, 0.5);
    state.counters["missing_p50_ms"] = bench::Percentile(missing, 0.5);
}
BENCHMARK(ServerRecoveryAnswers)->UseRealTime()->Iterations(600)->Unit(benchmark::kMillisecond);

/// What an attacker sends at the rooms while two players relay, each kind from many loopback addresses.
enum class RoomFlood { None, SilentMembers, JunkCredentials, Pings, AcknowledgementsOfNothing };

/// Connections from 300 addresses, 8 each, that answer each challenge with well-formed credentials that fail, and come
/// again at once when dropped.
struct JunkCredentials {
    JunkCredentials(int port, const std::string& publicKey) {
        const platform::room::Credentials credentials{"nobody", "wrong", "no challenge"};
        junk = platform::room::Encode<platform::room::ClientMessage>(
            platform::room::Authenticate{*platform::Seal(platform::room::Encode(credentials), publicKey)});
        server = {0, static_cast<enet_uint16>(port)};
        enet_address_set_host(&server, "127.0.0.1");
        for (int i = 0; i < 300; ++i) {
            ENetAddress local{0, 0};
            enet_address_set_host(&local, server_tests::AddressOf(i).c_str());
            ENetHost* host = hosts.emplace_back(enet_host_create(&local, 8, 1, 0, 0));
            for (int j = 0; j < 8; ++j) enet_host_connect(host, &server, 1, 0);
        }
    }
    ~JunkCredentials() {
        for (ENetHost* host : hosts) enet_host_destroy(host);
    }

    void Pump() {
        for (ENetHost* host : hosts) {
            for (ENetEvent event; enet_host_service(host, &event, 0) > 0;) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                    enet_peer_send(event.peer, 0,
                                   enet_packet_create(junk.data(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
                    ++sent;
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    enet_host_connect(host, &server, 1, 0);
                }
            }
        }
    }

    std::string junk;
    ENetAddress server{};
    std::vector<ENetHost*> hosts;
    long sent = 0;
};

/// Two players who call each other a hundred times a second while a flood goes on, each of its kind from many
/// addresses: members of ten rooms of five, two of each sending 95 calls of 1 KB a second and three never
/// acknowledging; 2,400 connections from 300 addresses answering with credentials that fail; or 60 players sending
/// transport pings, or acknowledgements of nothing, as fast as they can, and coming in again when dropped. Target:
/// under 20 ms at the 99th percentile.
void ServerRoomRelayDuringAFlood(benchmark::State& state) {
    const auto flood = static_cast<RoomFlood>(state.range(0));
    constexpr auto Duration = 6s;
    constexpr auto CallInterval = 10ms;
    ScratchServer scratch;
    server::Records& records = scratch.server->GetRecords();
    const int port = scratch.address.port;
    RelayPair pair(scratch.address, records);
    const auto pump = [&] {
        pair.Update();
        std::this_thread::sleep_for(200us);
    };
    for (const auto deadline = Stopwatch::now() + 10s; Stopwatch::now() < deadline;) {
        if (pair.Met()) break;
        pump();
    }
    if (!pair.Met()) return state.SkipWithError("The pair did not meet");

    // The flood's bots are made here, and pumped on a thread of their own.
    std::vector<std::unique_ptr<server_tests::Bot>> bots;
    std::vector<server_tests::Bot*> loud, silent, pingers;
    std::optional<JunkCredentials> junk;
    const auto add = [&](int number, const std::string& room) {
        const std::string id = fmt::format("bot{}", number);
        server_tests::Bot& bot = *bots.emplace_back(std::make_unique<server_tests::Bot>(
            port, server_tests::AddressOf(number), id, server_tests::RoomTokenOf(records, id)));
        server_tests::PumpUntil({&bot}, [&] { return bot.welcomed; });
        bot.Send(platform::room::JoinOrCreate{room, {5}});
        server_tests::PumpUntil({&bot}, [&] { return bot.Last<platform::room::Joined>() != nullptr; });
        return &bot;
    };
    if (flood == RoomFlood::SilentMembers) {
        for (int room = 0; room < 10; ++room) {
            for (int i = 0; i < 5; ++i) (i < 2 ? loud : silent).push_back(add(room * 5 + i, fmt::format("r{}", room)));
        }
    } else if (flood == RoomFlood::JunkCredentials) {
        junk.emplace(port, records.RoomKeys().publicKey);
    } else if (flood == RoomFlood::Pings || flood == RoomFlood::AcknowledgementsOfNothing) {
        for (int i = 0; i < 60; ++i) pingers.push_back(add(i, fmt::format("p{}", i / 5)));
    }
    std::atomic<bool> flooding = true;
    std::atomic<long> drops = 0, pings = 0;
    std::thread flooder([&] {
        const std::string kilobyte(950, 'k');
        auto nextCall = Stopwatch::now();
        while (flooding) {
            if (Stopwatch::now() >= nextCall) {
                for (server_tests::Bot* bot : loud) bot->Send(platform::room::Call{"", 1000, "Move", {kilobyte}});
                nextCall += 1'000'000us / 95;
            }
            for (server_tests::Bot* bot : loud) bot->Pump();
            if (junk) junk->Pump();
            for (server_tests::Bot* bot : pingers) {
                bot->Pump();
                if (bot->cause) {
                    ++drops;
                    bot->Reconnect();
                } else if (bot->welcomed) {
                    if (flood == RoomFlood::Pings) {
                        bot->Ping(16);
                    } else {
                        bot->AcknowledgeNothing(16);
                    }
                    pings += 16 * 32;
                }
            }
            if (!junk && pingers.empty()) std::this_thread::sleep_for(200us);
        }
    });
    for (auto _ : state) {
        const Stopwatch::time_point begun = Stopwatch::now();
        Stopwatch::time_point nextCall = begun;
        while (Stopwatch::now() < begun + Duration) {
            if (Stopwatch::now() >= nextCall) {
                pair.Call();
                nextCall += CallInterval;
            }
            pump();
        }
    }
    flooding = false;
    flooder.join();
    if (pair.delays.empty()) return state.SkipWithError("Nothing was measured");
    pair.Report(state);
    state.counters["delivered"] = static_cast<double>(pair.delays.size());
    if (!pingers.empty()) {
        state.counters["pinger_drops"] = static_cast<double>(drops);
        state.counters["pings"] = benchmark::Counter(static_cast<double>(pings), benchmark::Counter::kIsRate);
    }
    if (junk) state.counters["junk_sent"] = static_cast<double>(junk->sent);
    state.SetLabel("budget: 20 ms p99");
}
BENCHMARK(ServerRoomRelayDuringAFlood)
    ->ArgName("flood")
    ->DenseRange(0, 4)
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
