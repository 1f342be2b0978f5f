#include "app/app.h"

#include <system_error>

#include "app/content_types.h"
#include "app/project_installer.h"
#include "app/start_problem.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/config/app_settings.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/scene_names.h"
#include "online/login/disk_full.h"
#include "platform/protocol/server_address.h"
#include "server/server.h"

namespace game {

namespace {

std::unique_ptr<server::Server> StartEmbeddedServer(const engine::RuntimeOptions& runtime,
                                                    std::optional<StartProblem>& problem) {
    server::ServerOptions options;
    options.dataFolder = runtime.dataFolder + "/server";
    options.couponFile = runtime.contentFolder + "/coupons.json";
    options.townScenes = TownScenes(runtime.contentFolder);
    options.embedded = true;
    // The embedded server's disk is the player's own, so the player is told what the title screen says of it.
    options.outOfSpaceAdvice = DiskFull::Advice(runtime.dataFolder);
    try {
        return std::make_unique<server::Server>(options);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_space_on_device) throw;
        // The account's records cannot be kept, so the game must not go on; what is on the disk stays as it was.
        engine::Log::Error(error.what());
        problem.emplace(DiskFull::Title, DiskFull::Advice(runtime.dataFolder));
        return nullptr;
    }
}

void LoadSettings(const std::string& dataFolder) {
    auto& settings = engine::Resources::Require<AppSettings>("settings");
    const std::string path = dataFolder + "/settings.json";
    try {
        if (const auto text = engine::ReadFile(path)) engine::FromJson(engine::Json::Parse(*text), settings, {true});
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

std::vector<std::string> TownScenes(const std::string& contentFolder) {
    const std::string path = contentFolder + "/Configs/ScenesWithoutSaveConfig.json";
    ScenesWithoutSaveConfig scenes;
    try {
        const auto text = engine::ReadFile(path);
        if (!text) throw std::runtime_error("there is no such file");
        engine::FromJson(engine::Json::Parse(*text), scenes);
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    return scenes.TownScenes();
}

/// In the order in which they depend on each other.
struct App::Parts {
    explicit Parts(const AppOptions& options)
        : lock(options.runtime.dataFolder),
          server(options.serverUrl.empty() ? StartEmbeddedServer(options.runtime, problem) : nullptr),
          runtime(options.runtime) {}

    /// Which server the services talk to. Without one the start sequence does not run, so nothing asks it.
    std::string ServerUrl(const AppOptions& options) const {
        if (server) return server->Url();
        return problem ? platform::ServerAddress{false, "127.0.0.1", 9}.Url() : options.serverUrl;
    }

    engine::FolderLock lock;
    std::optional<StartProblem> problem;
    std::unique_ptr<server::Server> server;
    engine::Runtime runtime;
};

App::App(AppOptions options) : _parts(std::make_unique<Parts>(options)) {
    RegisterContentTypes();
    LoadSettings(options.runtime.dataFolder);
    if (options.beforeInstall) options.beforeInstall();

    engine::Container& services = _parts->runtime.Services();
    ProjectInstaller(services, _parts->ServerUrl(options), options.serverUrl.empty(), options.syncTime)
        .InstallBindings();
    services.Initialize();
    engine::World::LoadScene(scenes::PreInit);
}

App::~App() = default;

engine::Runtime& App::GetRuntime() {
    return _parts->runtime;
}

}  // namespace game
