#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/published.h"

namespace engine {

/// The developer console. It exists only in debug runs: `Console::Instance` is null otherwise.
class Console : public Published<Console>, private Object {
public:
    using Arguments = std::vector<std::string>;

    Console();

    /// `name` may be several words. The command gets exactly one argument for each parameter, and ends with its owner.
    void AddCommand(const Object* owner, std::string name, std::string help, std::vector<std::string> parameters,
                    std::function<void(const Arguments&)> run);
    void RemoveCommand(const std::string& name);
    /// False for an unknown command, a wrong number of arguments, or a command that warned. Quotes group words.
    bool Execute(const std::string& line);

    void Print(const std::string& line);
    void Warn(const std::string& line);
    const std::vector<std::string>& Output() const { return _output; }

private:
    struct Command {
        Lifetime owner;
        std::string name, help;
        std::vector<std::string> parameters;
        std::function<void(const Arguments&)> run;

        std::string Usage() const;
    };

    void ListCommands();

    std::vector<Command> _commands;
    std::vector<std::string> _output;
    bool _warned = false;
};

}  // namespace engine
