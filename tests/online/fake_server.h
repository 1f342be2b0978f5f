#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

/// What the server says to one request.
struct FakeAnswer {
    int status = 200;
    std::string body;
    /// Sent as a redirect's target, when not empty.
    std::string location;
};

/// A server on loopback that answers the game's routes as a test tells it, as another's server might: each route the
/// test gives an answer, and every other one is refused as unknown. It counts what it was asked.
class FakeServer {
public:
    using Answering = std::function<FakeAnswer(const std::string& body)>;

    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    const std::string& Url() const { return _url; }
    int Port() const { return _port; }

    void On(const std::string& route, Answering answering);
    void On(const std::string& route, FakeAnswer answer);
    /// How many requests reached the route.
    int Asked(const std::string& route) const;

    /// A successful login of that account, whose data holds that copy of the save, if any.
    static std::string LoginAnswer(const std::string& playerId, const std::string* copy = nullptr);

private:
    struct Listener;

    FakeAnswer Answer(const std::string& route, const std::string& body);

    mutable std::mutex _mutex;
    std::map<std::string, Answering> _routes;
    std::map<std::string, int> _asked;
    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::string _url;
};

/// A room service on the same port, for UDP, that admits whoever connects, seats them in the room that they ask for,
/// and then sends what the test gives it, all at once. It counts what the game sends.
class FakeRoomServer {
public:
    /// `member` is the id that the game is seated with; the room names those `present` before it.
    FakeRoomServer(int port, std::string member, std::vector<std::string> present = {});
    ~FakeRoomServer();
    FakeRoomServer(const FakeRoomServer&) = delete;
    FakeRoomServer& operator=(const FakeRoomServer&) = delete;

    /// Messages of the room service, each encoded, for the player seated.
    void Send(std::vector<std::string> messages);
    bool HasSeated() const;
    /// The remote calls to each receiver, "" for all others, and the property updates, in the order they came.
    std::map<std::string, int> CallsTo() const;
    std::vector<std::string> PropertyKeys() const;

private:
    void Serve();

    struct Host;
    std::unique_ptr<Host> _host;
    std::string _member;
    std::vector<std::string> _present;
    mutable std::mutex _mutex;
    std::vector<std::string> _outbox;
    bool _seated = false;
    std::map<std::string, int> _calls;
    std::vector<std::string> _properties;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace game
