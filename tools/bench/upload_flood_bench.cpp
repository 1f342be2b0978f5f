#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/percentile.h"
#include "engine/core/json.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "server/server.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
namespace routes = platform::routes;

enum class Flood { None, SlowUploads, LargeBodies };

/// A field of this process's status in /proc, in megabytes: "VmRSS" for what it holds now, "VmHWM" for its peak.
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// A TCP connection from an address of its own that sends what it is told; false once the server has hung up.
class Upload {
public:
    Upload(int port, const std::string& from) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET}, server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        _open = bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    Upload(const Upload&) = delete;
    ~Upload() { close(_socket); }

    bool Send(std::string_view bytes) {
        while (_open && !bytes.empty()) {
            pollfd ready{_socket, POLLOUT | POLLIN, 0};
            if (poll(&ready, 1, 1000) <= 0 || (ready.revents & (POLLIN | POLLERR | POLLHUP))) return _open = false;
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent <= 0) return _open = false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return _open;
    }

private:
    int _socket;
    bool _open;
};

/// 40 connections that each announce a save of a megabyte and send 8 KB a second, each replaced when dropped.
void SlowUploads(int port, const std::atomic<bool>& flooding) {
    constexpr int Connections = 40;
    const std::string head =
        fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                    routes::WriteUserData, 1024 * 1024);
    std::vector<std::unique_ptr<Upload>> uploads(Connections);
    for (int round = 0; flooding; ++round) {
        for (int i = 0; i < Connections; ++i) {
            if (!uploads[i] || !uploads[i]->Send(std::string(800, ' '))) {
                uploads[i] = std::make_unique<Upload>(port, fmt::format("127.30.{}.{}", i + 1, round % 250 + 1));
                uploads[i]->Send(head);
            }
        }
        std::this_thread::sleep_for(100ms);
    }
}

/// 32 threads that each send a chunked save of 16 MB as fast as they can, again and again.
void LargeBodies(int port, const std::atomic<bool>& flooding) {
    const std::string head = fmt::format(
        "POST {} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
        routes::WriteUserData);
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 65536, std::string(65536, ' '));
    std::vector<std::jthread> threads;
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; flooding; ++round) {
                Upload upload(port, fmt::format("127.31.{}.{}", t + 1, round % 250 + 1));
                upload.Send(head);
                for (int sent = 0; sent < 256 && flooding && upload.Send(chunk); ++sent) {
                }
            }
        });
    }
}

/// An honest player's device login, save and e-mail login while the argument's flood goes on, as the standalone
/// server meets it. Reports the median and the 99th percentile of each, in milliseconds, and the requests that failed.
void ServerDuringAnUploadFlood(benchmark::State& state) {
    const auto flood = static_cast<Flood>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hearthward-" + platform::RandomHex(12));
    std::optional<server::Server> server(server::ServerOptions{.dataFolder = folder});
    const std::string url = server->Url();

    httplib::Client player(url);
    player.set_interface("127.0.0.2");
    player.set_read_timeout(30s);
    const engine::Json device = engine::Json::Object({{"deviceId", platform::NewSecret()}, {"create", true}});
    const engine::Json login = engine::Json::Object({{"email", "owner@example.com"}, {"password", "correct horse"}});
    player.Post(
        routes::Register,
        engine::Json::Object({{"username", "owner"}, {"email", "owner@example.com"}, {"password", "correct horse"}})
            .Dump(),
        "application/json");
    const engine::Json save = engine::Json::Object({{"key", "PlayerData"}, {"value", std::string(50'000, 's')}});

    std::atomic<bool> flooding = true;
    std::jthread flooder([&] {
        if (flood == Flood::SlowUploads) SlowUploads(server->Port(), flooding);
        if (flood == Flood::LargeBodies) LargeBodies(server->Port(), flooding);
    });
    std::this_thread::sleep_for(flood == Flood::None ? 0s : 2s);

    std::vector<double> saves, deviceLogins, emailLogins;
    int failed = 0;
    httplib::Headers bearer;
    const auto timed = [&](std::vector<double>& times, const char* route, const engine::Json& body) {
        const auto started = Stopwatch::now();
        const auto answer = player.Post(route, route == routes::WriteUserData ? bearer : httplib::Headers{},
                                        body.Dump(), "application/json");
        failed += !answer || answer->status != 200;
        if (answer && answer->status == 200 && route == routes::DeviceLogin) {
            bearer = {{"Authorization", "Bearer " + engine::Json::Parse(answer->body)["session"].AsString()}};
        }
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count());
    };
    for (auto _ : state) {
        timed(deviceLogins, routes::DeviceLogin, device);
        timed(saves, routes::WriteUserData, save);
        timed(emailLogins, routes::EmailLogin, login);
    }
    flooding = false;
    flooder.join();
    // What the server holds once the flood is over, and the most that it held, the clients being small.
    std::this_thread::sleep_for(500ms);
    state.counters["resident_mb"] = MemoryMb("VmRSS");
    state.counters["peak_mb"] = MemoryMb("VmHWM");
    server.reset();
    std::filesystem::remove_all(folder);

    for (const auto& [name, times] :
         {std::pair{"save", &saves}, {"device_login", &deviceLogins}, {"email_login", &emailLogins}}) {
        state.counters[std::string(name) + "_p50_ms"] = bench::Percentile(*times, 0.5);
        state.counters[std::string(name) + "_p99_ms"] = bench::Percentile(*times, 0.99);
    }
    state.counters["failed"] = failed;
}
BENCHMARK(ServerDuringAnUploadFlood)
    ->Arg(static_cast<int>(Flood::None))
    ->Arg(static_cast<int>(Flood::SlowUploads))
    ->Arg(static_cast<int>(Flood::LargeBodies))
    ->UseRealTime()
    ->MinTime(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
