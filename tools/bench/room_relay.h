#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "platform/hosted/udp_room_client.h"
#include "platform/protocol/server_address.h"
#include "server/records.h"
#include "server/room_bots.h"
#include "server/server.h"

namespace bench {

/// The limits of the benches whose players all come from this machine, which an operator would not let make so many
/// accounts a minute or hold so many connections from one address.
inline server::Limits OneMachineLimits() {
    return {.signUpsPerMinute = 1000,
            .rooms = {.connectionsPerAddress = 1024,
                      .connectionsPerNetwork = 1024,
                      .strangersPerAddress = 0,
                      .strangersPerNetwork = 0}};
}

/// The server as an operator runs it, in a folder that is removed afterwards.
struct ScratchServer {
    explicit ScratchServer(server::Limits limits = OneMachineLimits())
        : server(server::ServerOptions{.dataFolder = folder, .limits = limits}) {}
    ~ScratchServer() {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hearthward-" + platform::RandomHex(12));
    std::optional<server::Server> server;
    platform::ServerAddress address = platform::ServerAddress::Parse(server->Url());
};

/// Two players in a room of their own, the caller stamping each call with its time and the listener noting how long it
/// took to come.
struct RelayPair {
    using Stopwatch = std::chrono::steady_clock;

    RelayPair(const platform::ServerAddress& address, server::Records& records)
        : caller(platform::MakeUdpRoomClient(address)), listener(platform::MakeUdpRoomClient(address)) {
        for (platform::RoomClient* client : {caller.get(), listener.get()}) {
            client->OnConnectedToMaster.Subscribe(&owner, [client] { client->JoinOrCreateRoom("pair", {2}); });
        }
        listener->OnRemoteCall.Subscribe(&owner, [this](const platform::RemoteCall& call) {
            delays.push_back(Microseconds() - std::get<std::int32_t>(call.arguments.at(0)));
        });
        caller->Connect("caller", server_tests::RoomTokenOf(records, "caller"));
        listener->Connect("listener", server_tests::RoomTokenOf(records, "listener"));
    }

    std::int32_t Microseconds() const {
        return static_cast<std::int32_t>((Stopwatch::now() - start) / std::chrono::microseconds(1));
    }
    void Call() { caller->Call("", 1000, "Move", {Microseconds()}); }
    void Update() {
        for (platform::RoomClient* client : {caller.get(), listener.get()}) client->Update();
    }
    bool Met() const { return caller->InRoom() && listener->InRoom(); }
    /// The median and the 99th percentile of the calls' delays, in milliseconds.
    void Report(benchmark::State& state) {
        std::ranges::sort(delays);
        state.counters["median_ms"] = delays[delays.size() / 2] / 1000.0;
        state.counters["p99_ms"] = delays[delays.size() * 99 / 100] / 1000.0;
    }

    const engine::Object owner;
    const Stopwatch::time_point start = Stopwatch::now();
    std::unique_ptr<platform::RoomClient> caller, listener;
    std::vector<std::int32_t> delays;
};

/// A field of this process's status in /proc, in megabytes: "VmRSS" for what it holds now, "VmHWM" for its peak.
inline double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace bench
