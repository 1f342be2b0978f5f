/*
 * Runs two loopback servers for tests: one answers HTTP posts from a table of routes, the other
 * speaks the room protocol over ENet. Each has a thread of its own, so the tables, counts and
 * queue that it shares with the test's thread are guarded by a mutex. A destructor ends its loop
 * and joins the thread before what that thread uses goes away. A test waits for HasSeated before
 * it calls Send, because queued messages go to the peer that joined last.
 */
#include "online/fake_server.h"

#include <enet/enet.h>
#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "engine/core/json.h"
#include "platform/protocol/error_json.h"
#include "platform/protocol/room_messages.h"
#include "platform/protocol/routes.h"

namespace game {

struct FakeServer::Listener {
    httplib::Server server;
    std::thread thread;
};

FakeServer::FakeServer() : _listener(std::make_unique<Listener>()) {
    httplib::Server& server = _listener->server;
    // The pattern takes every path, so a post to an unknown route also reaches Answer, to be
    // counted and refused there.
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const FakeAnswer answer = Answer(request.path, request.body);
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        response.set_content(answer.body, "application/json");
    });
    // Binding comes before the thread starts, so Port and Url hold their final values once the
    // constructor returns.
    _port = server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("The fake server found no port");
    _url = "http://127.0.0.1:" + std::to_string(_port);
    _listener->thread = std::thread([&server] { server.listen_after_bind(); });
}

FakeServer::~FakeServer() {
    _listener->server.stop();
    _listener->thread.join();
}

void FakeServer::On(const std::string& route, Answering answering) {
    // A second call for a route replaces its answer, even while the server runs, and leaves its
    // count as it was.
    const std::scoped_lock lock(_mutex);
    _routes[route] = std::move(answering);
}

void FakeServer::On(const std::string& route, FakeAnswer answer) {
    On(route, [answer](const std::string&) { return answer; });
}

int FakeServer::Asked(const std::string& route) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _asked.find(route);
    return found == _asked.end() ? 0 : found->second;
}

FakeAnswer FakeServer::Answer(const std::string& route, const std::string& body) {
    // The function is copied under the lock and called after its release, so it may itself call On
    // or Asked without a deadlock.
    Answering answering;
    {
        const std::scoped_lock lock(_mutex);
        ++_asked[route];
        if (const auto found = _routes.find(route); found != _routes.end()) answering = found->second;
    }
    if (answering) return answering(body);
    const auto refusal = platform::ServiceError::Of(platform::ErrorCode::NotFound, "No such route");
    return {refusal.httpStatus, platform::ErrorToJson(refusal).Dump()};
}

std::string FakeServer::LoginAnswer(const std::string& playerId, const std::string* copy) {
    engine::Json data = engine::Json::Object();
    // The save goes in as one JSON string, not as nested objects; with a null copy, userData is an
    // empty object.
    if (copy) data.Set("PlayerData", *copy);
    return engine::Json::Object({{"playerId", playerId}, {"session", "a session"}, {"userData", data}}).Dump();
}

struct FakeRoomServer::Host {
    ENetHost* host = nullptr;
};

FakeRoomServer::FakeRoomServer(int port, std::string member, std::vector<std::string> present)
    : _host(std::make_unique<Host>()), _member(std::move(member)), _present(std::move(present)) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    _host->host = enet_host_create(&address, 4, 1, 0, 0);
    if (!_host->host) throw std::runtime_error("The fake room server found no port");
    // Started last, since Serve uses the host at once.
    _thread = std::thread([this] { Serve(); });
}

FakeRoomServer::~FakeRoomServer() {
    _stopping = true;
    // Serve looks at the flag between waits of at most 5 ms; the host is destroyed only after the
    // join, as ENet hosts are not thread-safe.
    _thread.join();
    enet_host_destroy(_host->host);
}

void FakeRoomServer::Send(std::vector<std::string> messages) {
    const std::scoped_lock lock(_mutex);
    // Only queues: the sending is left to Serve, so that one thread alone touches the host.
    _outbox.insert(_outbox.end(), messages.begin(), messages.end());
}

bool FakeRoomServer::HasSeated() const {
    const std::scoped_lock lock(_mutex);
    return _seated;
}

std::map<std::string, int> FakeRoomServer::CallsTo() const {
    const std::scoped_lock lock(_mutex);
    return _calls;
}

std::vector<std::string> FakeRoomServer::PropertyKeys() const {
    const std::scoped_lock lock(_mutex);
    return _properties;
}

void FakeRoomServer::Serve() {
    using namespace platform::room;
    const auto send = [](ENetPeer* peer, const std::string& bytes) {
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    };
    ENetPeer* seated = nullptr;
    while (!_stopping) {
        {
            const std::scoped_lock lock(_mutex);
            // The exchange empties the queue as it is read, so each message is sent once, in
            // order.
            for (const std::string& bytes : std::exchange(_outbox, {})) send(seated, bytes);
            enet_host_flush(_host->host);
        }
        ENetEvent event;
        // The wait runs without the lock, which lets the test's calls in between rounds.
        if (enet_host_service(_host->host, &event, 5) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_CONNECT) send(event.peer, Encode<ServerMessage>(Challenge{"a challenge"}));
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        const auto message =
            Decode<ClientMessage>({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
        enet_packet_destroy(event.packet);
        if (!message) continue;
        const std::scoped_lock lock(_mutex);
        if (std::holds_alternative<Authenticate>(*message)) {
            send(event.peer, Encode<ServerMessage>(Welcome{}));
        } else if (std::holds_alternative<JoinLobby>(*message)) {
            send(event.peer, Encode<ServerMessage>(RoomList{}));
        } else if (const auto* join = std::get_if<JoinOrCreate>(&*message)) {
            Joined joined{join->name, {}};
            // Duplicates are kept and the member comes last: BOB, BOB present and ANN as member
            // gives BOB, BOB, ANN.
            for (const std::string& id : _present) joined.players.push_back({id, {}});
            joined.players.push_back({_member, {}});
            send(event.peer, Encode<ServerMessage>(joined));
            seated = event.peer;
            _seated = true;
        } else if (const auto* call = std::get_if<Call>(&*message)) {
            ++_calls[call->peer];
        } else if (const auto* properties = std::get_if<SetProperties>(&*message)) {
            for (const auto& property : properties->properties) _properties.push_back(property.key);
        }
        // Sends the replies now instead of at the next round.
        enet_host_flush(_host->host);
    }
}

}  // namespace game
