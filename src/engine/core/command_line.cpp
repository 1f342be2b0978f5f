/*
 * Wraps CLI11 behind a hidden parser: each Add binds an option to a caller's variable or function,
 * and Parse fills or calls them, so what was bound must still exist by then.
 */
#include "engine/core/command_line.h"

#include <CLI/CLI.hpp>

namespace engine {

struct CommandLine::Parser {
    CLI::App app;
};

CommandLine::CommandLine(const std::string& description) : _parser(new Parser{CLI::App(description)}) {}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    _parser->app.add_option(name, value, help)->required(!name.starts_with('-'));
}

void CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help) {
    _parser->app.add_option(name, value, help)->check(CLI::NonNegativeNumber);
}

void CommandLine::Add(const std::string& name, std::function<bool(const std::string&)> read, const std::string& help) {
    // Copies are captured, since this runs during Parse, after Add has returned.
    const auto check = [name, read](const std::string& text) {
        if (!read(text)) throw CLI::ValidationError(name, "cannot use \"" + text + "\"");
    };
    _parser->app.add_option_function<std::string>(name, check, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        _parser->app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp& help) {
        // Prints the help text and gives 0. This handler must stand first, because CallForHelp is
        // itself a ParseError.
        return _parser->app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s (see --help)\n", error.what());
        return 2;
    }
}

}  // namespace engine
