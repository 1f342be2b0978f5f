/*
 * Builds the platform clients together and hands each out through its interface. One HTTP channel
 * carries the backend, identity and games clients, and one dialogs object serves games, store and
 * listing. Several accessors return the same object: the identity client also serves cloud files,
 * the listing both reviews and updates, and the telemetry four sinks. Only the room client is
 * driven by `Tick`.
 */
#include "platform/platform_services.h"

#include "engine/core/files.h"
#include "platform/hosted/http_backend_client.h"
#include "platform/hosted/http_identity_client.h"
#include "platform/hosted/udp_room_client.h"
#include "platform/hosted/udp_time_socket.h"
#include "platform/local/file_telemetry.h"
#include "platform/local/local_app_listing.h"
#include "platform/local/local_games_sign_in.h"
#include "platform/local/sandbox_store.h"
#include "platform/protocol/secrets.h"

namespace platform {
namespace {

/// Random rather than taken from the hardware, because it is all it takes to enter this device's account.
std::string LoadDeviceId(const std::string& dataFolder) {
    // A file that yields no text counts as no id: a new secret is made and written, for the next
    // start to read back.
    const std::string file = dataFolder + "/device-id";
    std::string id = engine::ReadFile(file).value_or("");
    if (id.empty()) {
        id = NewSecret();
        // On a first start the folder may not exist yet, so it is made before the write.
        engine::CreateFolders(dataFolder);
        engine::WriteFileSafely(file, id);
    }
    return id;
}

}  // namespace

// Members are initialised in the order of their declaration, so `dialogs` and `channel` must stay
// above the clients built from them. Destruction runs in reverse, which keeps the store's
// reference to `dialogs` valid to its end.
struct PlatformServices::Clients {
    Clients(const PlatformSettings& settings, const ServerAddress& server)
        : channel(server, {settings.certificateFile, settings.requestTimeout, settings.requestDeadline}),
          backend(channel, LoadDeviceId(settings.dataFolder)),
          identity(channel, settings.dataFolder),
          rooms(MakeUdpRoomClient(server)),
          games(channel, dialogs, settings.dataFolder),
          store(dialogs, settings.dataFolder),
          listing(dialogs, {settings.installedVersion, settings.latestVersion, settings.openStorePage}),
          telemetry(settings.dataFolder + "/telemetry") {}

    SystemDialogs dialogs;
    HttpChannel channel;
    HttpBackendClient backend;
    HttpIdentityClient identity;
    std::unique_ptr<RoomClient> rooms;
    LocalGamesSignIn games;
    SandboxStore store;
    LocalAppListing listing;
    FileTelemetry telemetry;
    UdpTimeSocket time;
};

// The address is parsed before `Clients` is constructed, so a bad one throws before a device id is
// written.
PlatformServices::PlatformServices(const PlatformSettings& settings)
    : _clients(std::make_unique<Clients>(settings, ServerAddress::Parse(settings.serverUrl))) {}

// Defaulted here because `unique_ptr` needs the complete `Clients` to delete it, and the header
// only declares it.
PlatformServices::~PlatformServices() = default;

void PlatformServices::Tick() {
    _clients->rooms->Update();
}

BackendClient& PlatformServices::Backend() {
    return _clients->backend;
}
RoomClient& PlatformServices::Rooms() {
    return *_clients->rooms;
}
GamesSignIn& PlatformServices::Games() {
    return _clients->games;
}
IdentityClient& PlatformServices::Identity() {
    return _clients->identity;
}
CloudFiles& PlatformServices::Files() {
    return _clients->identity;
}
StoreClient& PlatformServices::Store() {
    return _clients->store;
}
ReviewClient& PlatformServices::Reviews() {
    return _clients->listing;
}
UpdateClient& PlatformServices::Updates() {
    return _clients->listing;
}
SystemDialogs& PlatformServices::Dialogs() {
    return _clients->dialogs;
}
TimeSocket& PlatformServices::Time() {
    return _clients->time;
}
AnalyticsSink& PlatformServices::Analytics() {
    return _clients->telemetry;
}
SocialSink& PlatformServices::Social() {
    return _clients->telemetry;
}
AttributionSink& PlatformServices::Attribution() {
    return _clients->telemetry;
}
CrashReporter& PlatformServices::Crashes() {
    return _clients->telemetry;
}

}  // namespace platform
