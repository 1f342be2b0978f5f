#pragma once

#include <string>

namespace engine {
class Container;
}

namespace game {

/// The composition root: constructs every service that lives for the whole run. That order is also the order of their
/// hooks, and of their handlers for `Loaded` and the signals.
class ProjectInstaller {
public:
    /// `serverUrl` is where the backend answers, and `builtInServer` says that it is the game's own; without `syncTime`
    /// the time server is left alone.
    ProjectInstaller(engine::Container& services, std::string serverUrl, bool builtInServer, bool syncTime);

    void InstallBindings();

private:
    void InstallPlatform();
    void InstallPersistence();
    void InstallHero();
    void InstallSceneFlow();
    void InstallPossessions();
    void InstallActivities();
    void InstallWorld();
    void InstallUI();

    /// Constructs a service.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// A service constructed earlier. Throws when the order is wrong.
    template <class T>
    T& Get() const;

    engine::Container& _services;
    std::string _serverUrl;
    bool _builtInServer;
    bool _syncTime;
};

}  // namespace game
