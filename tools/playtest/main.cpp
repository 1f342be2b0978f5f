/*
 * Turns the command line into `Options`, builds a `Driver` from them and has `RunScript` feed it
 * the script from a file or standard input. The exit status is 0 when the script plays to its end,
 * 1 when an exception stops it and 2 when the file cannot be read; `Parse` may end the program
 * earlier with a status of its own.
 */
#include <fmt/core.h>

#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/core/command_line.h"
#include "playtest/driver.h"
#include "playtest/script.h"

int main(int argc, char** argv) {
    playtest::Options options;
    // A folder that a script leaves is opened in the game afterwards, whose clock is the real one.
    options.now = engine::DateTime::FromUnixSeconds(std::time(nullptr));
    std::string scriptName;
    const auto readTime = [&](const std::string& text) {
        const auto time = engine::DateTime::Parse(text);
        options.now = time.value_or(options.now);
        return time.has_value();
    };
    const auto readSize = [&](const std::string& text) {
        int width = 0, height = 0;
        char extra = 0;
        // The count is 2 just when nothing follows the height: "1280x720" gives 2, while
        // "1280x720p" also fills `extra` and gives 3. Reading at most four characters a side rules
        // out overflow, and "12800x720" is refused because a 0 stands where the x should.
        const bool read = std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &extra) == 2;
        options.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        return read && width > 0 && height > 0;
    };

    engine::CommandLine commandLine("Plays Hearthward from a script, without a window. Commands:\n" +
                                    playtest::ScriptHelp());
    commandLine.Add("--data-dir", options.dataFolder, "Where the save lives (default: a temporary folder)");
    commandLine.Add("--content", options.contentFolder, "Another content folder");
    commandLine.Add("--server", options.serverUrl, "The server's URL (default: one inside the game)");
    commandLine.Add("--seed", options.seed, "Seeds the game's chance");
    commandLine.Add("--now", readTime, "The start time, like 2026-03-01T12:00:00Z (default: now)");
    commandLine.Add("--size", readSize, "The screen, like 1280x720");
    commandLine.Add("SCRIPT", scriptName, "A file, or - for standard input");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    std::ifstream file(scriptName);
    if (scriptName != "-" && !file) {
        fmt::print(stderr, "Cannot read {}\n", scriptName);
        return 2;
    }
    // The driver is built inside the block so that an exception from its constructor is reported
    // too.
    try {
        playtest::Driver game(options);
        playtest::RunScript(game, scriptName == "-" ? std::cin : file, scriptName);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
