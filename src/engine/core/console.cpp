/*
 * Keeps a list of named commands and runs typed lines against it, collecting what is printed in a
 * bounded buffer. Execute echoes the line, finds the command, splits the rest into arguments and
 * runs it. Exceptions and the command's own warnings both go through Warn, whose flag decides the
 * result. A command is skipped once its owner is gone, and its entry is swept out at the next add
 * or removal.
 */
#include "engine/core/console.h"

#include <iomanip>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

std::string Console::Command::Usage() const {
    std::string usage = name;
    for (const std::string& parameter : parameters) usage += " <" + parameter + ">";
    return usage + ": " + help;
}

Console::Console() {
    AddCommand(this, "help", "Lists the commands", {}, [this](const Arguments&) { ListCommands(); });
}

void Console::AddCommand(const Object* owner, std::string name, std::string help, std::vector<std::string> parameters,
                         std::function<void(const Arguments&)> run) {
    // Keeps names unique, and must come before the name is moved from.
    RemoveCommand(name);
    _commands.push_back({Lifetime(owner), std::move(name), std::move(help), std::move(parameters), std::move(run)});
}

void Console::RemoveCommand(const std::string& name) {
    std::erase_if(_commands, [&](const Command& command) { return command.name == name || !command.owner.IsAlive(); });
}

bool Console::Execute(const std::string& line) {
    Print("> " + line);
    _warned = false;
    // A copy is walked, because a command may add or remove commands while it runs.
    for (const Command& command : std::vector(_commands)) {
        // The added spaces make whole words match: "give 5" fits a command "give", while "giver"
        // does not.
        if (!command.owner.IsAlive() || !(line + " ").starts_with(command.name + " ")) continue;
        Arguments arguments;
        std::istringstream rest(line.substr(command.name.size()));
        for (std::string word; rest >> std::quoted(word);) arguments.push_back(word);
        try {
            if (arguments.size() != command.parameters.size()) throw std::invalid_argument(command.Usage());
            command.run(arguments);
        } catch (const std::exception& error) {
            Warn(error.what());
        }
        return !_warned;
    }
    ListCommands();
    Warn("Unknown command: " + line);
    return false;
}

void Console::ListCommands() {
    for (const Command& command : _commands) {
        if (command.owner.IsAlive()) Print(command.Usage());
    }
}

void Console::Print(const std::string& line) {
    constexpr std::size_t KeptLines = 200;
    if (_output.size() == KeptLines) _output.erase(_output.begin());
    _output.push_back(line);
}

void Console::Warn(const std::string& line) {
    _warned = true;
    Print(line);
    Log::Warning(line);
}

}  // namespace engine
