#include "app/app.h"

#include "app/content_types.h"
#include "app/project_installer.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "foundation/config/app_settings.h"
#include "foundation/scene_names.h"
#include "server/server.h"

namespace game {

namespace {

std::unique_ptr<server::Server> StartEmbeddedServer(const engine::RuntimeOptions& runtime) {
    server::ServerOptions options;
    options.dataFolder = runtime.dataFolder + "/server";
    options.couponFile = runtime.contentFolder + "/coupons.json";
    options.embedded = true;
    return std::make_unique<server::Server>(options);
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

/// In the order in which they depend on each other.
struct App::Parts {
    explicit Parts(const AppOptions& options)
        : lock(options.runtime.dataFolder),
          server(options.serverUrl.empty() ? StartEmbeddedServer(options.runtime) : nullptr),
          runtime(options.runtime) {}

    engine::FolderLock lock;
    std::unique_ptr<server::Server> server;
    engine::Runtime runtime;
};

App::App(AppOptions options) : _parts(std::make_unique<Parts>(options)) {
    RegisterContentTypes();
    LoadSettings(options.runtime.dataFolder);
    if (options.beforeInstall) options.beforeInstall();

    engine::Container& services = _parts->runtime.Services();
    ProjectInstaller(services, _parts->server ? _parts->server->Url() : options.serverUrl, options.syncTime)
        .InstallBindings();
    services.Initialize();
    engine::World::LoadScene(scenes::PreInit);
}

App::~App() = default;

engine::Runtime& App::GetRuntime() {
    return _parts->runtime;
}

}  // namespace game
