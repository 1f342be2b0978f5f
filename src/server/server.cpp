/*
 * Builds the service in its constructor, each part on top of those before it, and throws when one
 * cannot be had. The records come first, then any coupons from a file, then the API, which gets
 * the public half of the key pair that the rooms hold whole. The HTTP server and the rooms start
 * last and together, since by default the rooms take the UDP port with the number that TCP got.
 * API requests work on the records, while room tokens are looked up through a second database
 * object on the same folder.
 */
#include "server/server.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/protocol/server_address.h"
#include "server/api.h"
#include "server/http_server.h"
#include "server/reward_catalogue.h"
#include "server/room_server.h"

namespace server {
namespace {

constexpr int PortAttempts = 20;

void AddCoupons(Records& records, const std::string& file, const std::string& contentFolder) {
    const auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("There is no coupon file " + file);
    std::vector<Coupon> coupons;
    try {
        engine::FromJson(engine::Json::Parse(*text)["coupons"], coupons, {.strict = true});
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    const RewardCatalogue catalogue = RewardCatalogue::FromContent(contentFolder);
    // Every coupon is checked before the first is added, so one unknown reward stops the start
    // with the file's name in the message and nothing of the file stored.
    for (const Coupon& coupon : coupons) {
        try {
            CheckRewards(coupon, catalogue);
        } catch (const std::invalid_argument& unknown) {
            throw std::runtime_error(file + ": " + unknown.what());
        }
    }
    Database::Transaction transaction(records.database);
    for (const Coupon& coupon : coupons) records.coupons.Add(coupon);
    transaction.Commit();
}

}  // namespace

Server::Server(const ServerOptions& options) {
    // Inside the game, the player's own save file already covers a power cut.
    const Durability durability = options.embedded ? Durability::ProcessCrash : Durability::PowerLoss;
    const Limits limits = options.limits.For(options.embedded);
    _records = std::make_unique<Records>(options.dataFolder, durability, options.clock, limits);
    const std::string contentFolder =
        options.contentFolder.empty() ? engine::BesidePrograms("content") : options.contentFolder;
    if (!options.couponFile.empty()) AddCoupons(*_records, options.couponFile, contentFolder);

    const platform::SealKeys roomKeys = _records->RoomKeys();
    _api = std::make_unique<Api>(*_records, roomKeys.publicKey, options.outOfSpaceAdvice);

    // The rooms read through a connection of their own, which never waits for the writes of large saves.
    _roomReads = std::make_unique<Database>(options.dataFolder, durability);
    _roomTokens = std::make_unique<Tokens>(*_roomReads, options.clock);
    // Runs for as long as the rooms do and reads `_roomTokens` through `this`, so the tokens must
    // exist before the rooms start. An unknown or expired token yields no player, which equals no
    // user id.
    const auto isValidToken = [this](const std::string& userId, const std::string& token) {
        return _roomTokens->RoomPlayerOf(token) == userId;
    };
    const SceneRooms sceneRooms(options.townScenes);
    const std::string roomAddress = options.roomAddress.empty() ? options.address : options.roomAddress;
    // A port that was free for TCP may be taken for UDP.
    for (int attempt = 1; !_rooms; ++attempt) {
        // On a retry the new HTTP server is built while the previous one still exists, and only
        // then replaces it.
        _http = std::make_unique<HttpServer>(
            *_api, HttpServer::Options{options.address, options.port, options.certificateFile, options.keyFile,
                                       static_cast<std::size_t>(limits.httpThreads), options.trustedProxies, limits,
                                       options.requestClock});
        const int roomPort = options.roomPort.value_or(Port());
        _rooms = RoomServer::Start(
            {roomAddress, roomPort, limits.rooms, roomKeys, isValidToken, sceneRooms, options.roomClock});
        // Another round helps only if it can bring another number. With port 0 and no room port,
        // each of up to 20 rounds asks for a new TCP port and tries UDP on it; a fixed port of
        // either sort fails at the first round.
        if (!_rooms && (options.port != 0 || options.roomPort || attempt == PortAttempts)) {
            throw std::runtime_error(fmt::format("Cannot use UDP port {} of {}", roomPort, roomAddress));
        }
        _roomEndpoint = fmt::format("{}:{}", roomAddress, roomPort);
    }
    _url = platform::ServerAddress{!options.certificateFile.empty(), options.address, Port()}.Url();
}

// Defined here because the header only declares the members' types, which must be complete to be
// destroyed. Members go in reverse order, so the rooms end before the tokens that their check
// reads.
Server::~Server() = default;

int Server::Port() const {
    return _http->Port();
}

}  // namespace server
