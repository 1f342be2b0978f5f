#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"

namespace game {

struct AppOptions {
    engine::RuntimeOptions runtime;
    /// Empty for a server inside this process, with its database in the data folder.
    std::string serverUrl;
    /// Whether to ask the time server.
    bool syncTime = true;
    /// Runs before the first service is made.
    std::function<void()> beforeInstall;
};

/// The whole game, put together and ready for its first frame. One lives at a time, and leaves nothing behind.
class App {
public:
    /// Throws, with a message for the player, when the data folder is in use or the settings or content are broken.
    explicit App(AppOptions options);
    ~App();

    engine::Runtime& GetRuntime();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// The scenes whose rooms seat more, as the game's content lists them, for a server that starts before the content is
/// loaded. Throws when they cannot be read.
std::vector<std::string> TownScenes(const std::string& contentFolder);

}  // namespace game
