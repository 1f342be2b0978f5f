#pragma once

#include <istream>
#include <string>

namespace playtest {

class Driver;

/// Plays a script, one command a line, then quits the game. A `Failure` names the script and the line.
void RunScript(Driver& game, std::istream& script, const std::string& scriptName);
/// One line for each command.
std::string ScriptHelp();

}  // namespace playtest
