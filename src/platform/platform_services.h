#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace platform {

class AnalyticsSink;
class AttributionSink;
class BackendClient;
class CloudFiles;
class CrashReporter;
class GamesSignIn;
class IdentityClient;
class ReviewClient;
class RoomClient;
class SocialSink;
class StoreClient;
class SystemDialogs;
class TimeSocket;
class UpdateClient;

struct PlatformSettings {
    std::string dataFolder;
    /// Of `hearthward-server`, or of the `server::Server` embedded in the game.
    std::string serverUrl;
    /// Certificates to trust instead of the system's.
    std::string certificateFile;
    /// How long the server may stay silent, and how long a request may take in all.
    std::chrono::milliseconds requestTimeout{8000};
    std::chrono::milliseconds requestDeadline{30000};
    std::string installedVersion;
    /// The newest published version; empty when unknown.
    std::string latestVersion;
    std::function<void()> openStorePage;
};

/// Builds and owns the clients of all outside services. It must be created before the services that use them.
class PlatformServices : public engine::Service, public engine::Published<PlatformServices> {
public:
    /// Throws `std::invalid_argument` for a server address that cannot be used.
    explicit PlatformServices(const PlatformSettings& settings);
    ~PlatformServices() override;

    /// Lets the room client send and receive.
    void Tick() override;

    BackendClient& Backend();
    RoomClient& Rooms();
    GamesSignIn& Games();
    IdentityClient& Identity();
    CloudFiles& Files();
    StoreClient& Store();
    ReviewClient& Reviews();
    UpdateClient& Updates();
    SystemDialogs& Dialogs();
    TimeSocket& Time();
    AnalyticsSink& Analytics();
    SocialSink& Social();
    AttributionSink& Attribution();
    CrashReporter& Crashes();

private:
    struct Clients;
    std::unique_ptr<Clients> _clients;
};

}  // namespace platform
