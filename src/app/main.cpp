/*
 * Turns the command line into options, fills in the folders, the seed and the debug flag, then
 * opens the window and runs the game in it. A standard exception from choosing the folder onwards
 * becomes one text, shown on the terminal and in a message box, and exit status 1.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/start_failure.h"
#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/desktop/message_box.h"
#include "engine/desktop/window.h"

namespace {

#ifdef HEARTHWARD_DEBUG
constexpr bool DebugBuild = true;
#else
constexpr bool DebugBuild = false;
#endif

/// A save belongs to one server's account, so each server has a folder of its own.
std::string DefaultDataFolder(std::string serverUrl) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty `XDG_DATA_HOME` counts as unset, and `HOME` is needed just in that case.
    const bool hasDataHome = data && *data == '/';
    if (!hasDataHome && !home) throw std::runtime_error("There is no home folder to keep the save in; use --data-dir");
    while (serverUrl.ends_with('/')) serverUrl.pop_back();
    // Makes one folder name of the URL: "a.b:80/" has lost its slash above and becomes "a_b_80"
    // here.
    std::ranges::replace_if(
        serverUrl, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return fmt::format("{}/hearthward/{}", hasDataHome ? data : std::string(home) + "/.local/share",
                       serverUrl.empty() ? "local" : serverUrl);
}

}  // namespace

int main(int argc, char** argv) {
    game::AppOptions options;
    engine::CommandLine commandLine("Hearthward, an idle action RPG");
    commandLine.Add("--data-dir", options.runtime.dataFolder, "Where the save lives (default: the XDG data folder)");
    commandLine.Add("--server", options.serverUrl, "The server's URL (default: one inside the game)");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    // Kept outside the `try` because the handler needs it after `options` has been moved from. It
    // is still empty if no default folder was found, and the failure text then skips its test for
    // a read-only folder.
    std::string dataFolder;
    try {
        engine::RuntimeOptions& runtime = options.runtime;
        if (runtime.dataFolder.empty()) runtime.dataFolder = DefaultDataFolder(options.serverUrl);
        dataFolder = runtime.dataFolder;
        runtime.contentFolder = engine::BesidePrograms("content");
        runtime.soundFolder = engine::BesidePrograms("sounds");
        // Sixteen hexadecimal digits are 64 bits, the most that `stoull` can return here without
        // throwing.
        runtime.seed = std::stoull(engine::SecureRandomHex(16), nullptr, 16);
        runtime.debug = DebugBuild;

        engine::Window window("Hearthward", runtime.screenSize);
        fmt::print("{}\n", window.Drawing());
        std::fflush(stdout);
        // The runtime gets a plain pointer, so the window is declared before the app and destroyed
        // after it.
        runtime.desktop = &window;
        game::App app(std::move(options));
        window.Run(app.GetRuntime());
        return 0;
    } catch (const std::exception& error) {
        // Someone who started the game from a desktop sees no terminal.
        const std::string text = game::StartFailureText(dataFolder, error);
        fmt::print(stderr, "{}\n", text);
        std::fflush(stderr);
        engine::ShowMessageBox("Hearthward cannot start", text);
        return 1;
    }
}
