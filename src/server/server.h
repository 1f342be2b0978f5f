#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/clock.h"
#include "server/limits.h"

namespace server {

class Api;
class Database;
class HttpServer;
class RoomServer;
class Tokens;
struct Records;

struct ServerOptions {
    std::string dataFolder;
    std::string address = "127.0.0.1";
    /// The TCP port of the API and the UDP port of the rooms. 0 takes any free one.
    int port = 0;
    /// Where the rooms listen when not on `address` and `port`: behind a proxy, the API is on loopback and the rooms
    /// are not.
    std::string roomAddress;
    std::optional<int> roomPort;
    /// Proxies whose X-Forwarded-For header names the client.
    std::vector<std::string> trustedProxies;
    /// The game's own server's, but for the figures that take the server's own number.
    Limits limits;
    std::string certificateFile;
    std::string keyFile;
    /// A JSON file whose "coupons" are added at the start; may be empty.
    std::string couponFile;
    /// The game's content, whose currencies, items, enhancements and cosmetics tell which coupon rewards the game can
    /// grant; read only to check coupons. Empty: the folder beside the programs.
    std::string contentFolder;
    /// The scenes whose rooms seat more, as the game's content lists them. Without them, the creator of a scene's
    /// room chooses between the game's two numbers of seats.
    std::optional<std::vector<std::string>> townScenes;
    /// Inside the game it serves one player, whose own save file already covers a power cut, so it is kept light.
    bool embedded = false;
    /// What the player is told when the disk is too full to keep a change; the game names its own data folder.
    std::string outOfSpaceAdvice = "The server's disk is full. Try again later; your progress is safe on your device.";
    Clock clock = SystemClock;
    SteadyClock roomClock = std::chrono::steady_clock::now;
    /// What the time of each request of the API is read from.
    SteadyClock requestClock = std::chrono::steady_clock::now;
};

/// The whole service. It is ready when constructed and throws when it cannot be; destroying it stops it.
class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    const std::string& Url() const { return _url; }
    /// The rooms' UDP address and port, as ADDRESS:PORT.
    const std::string& RoomEndpoint() const { return _roomEndpoint; }
    int Port() const;
    Records& GetRecords() { return *_records; }

private:
    std::unique_ptr<Records> _records;
    std::unique_ptr<Api> _api;
    std::unique_ptr<HttpServer> _http;
    std::unique_ptr<Database> _roomReads;
    std::unique_ptr<Tokens> _roomTokens;
    std::unique_ptr<RoomServer> _rooms;
    std::string _url;
    std::string _roomEndpoint;
};

}  // namespace server
