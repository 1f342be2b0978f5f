/*
 * Plays a text script against the game by looking up each line in one table of commands, which
 * also yields the help text. `RunScript` reads the lines, `RunLine` strips comments and tries the
 * table's forms through `Match`, and the row that fits calls the driver with the arguments cut
 * from the line. Trouble is reported by throwing; `RunScript` adds the place in the script and
 * throws again, so the first failing line ends the run.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/text.h"
#include "playtest/driver.h"
#include "story/bot/bot.h"

namespace playtest {
namespace {

using Words = std::vector<std::string>;

struct Command {
    /// Lower-case words are literal and upper-case ones arguments; the last argument takes the rest of the line.
    std::string_view form;
    std::string_view help;
    // Receives the arguments alone, in the form's order: for "until text NAME TEXT", w[0] is the
    // name and w[1] the text. `Match` supplies one for each upper-case word, so the rows index
    // without checking, and a form must change together with its indices.
    void (*run)(Driver&, const Words&);
};

float Number(const std::string& text) {
    const auto value = engine::TryParse<float>(text);
    if (!value || !std::isfinite(*value)) throw Failure(text + " is not a number");
    return *value;
}

SaveChoice Choice(const std::string& text) {
    if (text == "local") return SaveChoice::Local;
    if (text == "cloud") return SaveChoice::Cloud;
    throw Failure(text + " is neither local nor cloud");
}

const Command Commands[] = {
    {"start", "gets through the login screen; fails if asked which save to load",
     [](Driver& game, const Words&) { game.Start(); }},
    {"start choosing SAVE", "likewise, where it must be asked: keeps the local or the cloud save",
     [](Driver& game, const Words& w) { game.Start(Choice(w[0])); }},
    {"tap NAME", "taps an element or a scene object", [](Driver& game, const Words& w) { game.Tap(w[0]); }},
    {"tap? NAME", "taps it if it shows",
     [](Driver& game, const Words& w) {
         if (game.IsShown(w[0])) game.Tap(w[0]);
     }},
    {"click NAME", "presses where it is shown and lifts the finger there a tenth of a second later",
     [](Driver& game, const Words& w) { game.Click(w[0]); }},
    {"reach NAME", "walks until a scene object is in sight, and taps it",
     [](Driver& game, const Words& w) { game.Reach(w[0]); }},
    {"drag NAME NAME", "drags from one to the other", [](Driver& game, const Words& w) { game.Drag(w[0], w[1]); }},
    {"type TEXT", "types into the focused field", [](Driver& game, const Words& w) { game.Type(w[0]); }},
    {"wait SECONDS", "plays on", [](Driver& game, const Words& w) { game.Wait(Number(w[0])); }},
    {"until scene NAME", "plays on until then", [](Driver& game, const Words& w) { game.UntilScene(w[0]); }},
    {"until shown NAME", "plays on until then", [](Driver& game, const Words& w) { game.UntilShown(w[0]); }},
    {"until hidden NAME", "plays on until then",
     [](Driver& game, const Words& w) { game.Until(w[0] + " to go", [&] { return !game.IsShown(w[0]); }); }},
    {"until text NAME TEXT", "plays on until it contains the text",
     [](Driver& game, const Words& w) { game.UntilText(w[0], w[1]); }},
    {"console LINE", "runs a debug console command", [](Driver& game, const Words& w) { game.Console(w[0]); }},
    {"goto SCENE", "changes scene without walking there", [](Driver& game, const Words& w) { game.GoTo(w[0]); }},
    {"story QUEST", "plays the story by taps until that quest is claimed",
     [](Driver& game, const Words& w) { story::Bot(game).PlayThrough(w[0]); }},
    {"pause", "goes to the background and returns", [](Driver& game, const Words&) { game.Pause(); }},
    {"relaunch HOURS", "quits, and launches again that much later",
     [](Driver& game, const Words& w) { game.Relaunch(engine::TimeSpan::FromHours(Number(w[0]))); }},
    {"shot FILE", "saves the frame as a PNG", [](Driver& game, const Words& w) { game.Shot(w[0]); }},
    {"dump", "prints the visible elements and the scene's objects",
     [](Driver& game, const Words&) { fmt::print("{}", game.Dump()); }},
};

/// The arguments, if the line has the command's form.
std::optional<Words> Match(const Command& command, const std::string& line) {
    std::istringstream form{std::string(command.form)}, input(line);
    Words arguments;
    for (std::string expected, word; form >> expected;) {
        const bool isArgument = std::isupper(expected[0]);
        // Reading the form's last word leaves its stream at the end, which tells the final
        // argument from the others. So "until text Title Well done" gives "Title" and "Well done",
        // and only a last argument can hold spaces. A missing argument fails the read, and so the
        // match.
        if (!(isArgument && form.eof() ? std::getline(input >> std::ws, word) : input >> word)) return std::nullopt;
        if (isArgument) {
            arguments.push_back(word);
        } else if (word != expected) {
            return std::nullopt;
        }
    }
    std::string extra;
    // Leftover words refuse a form that ends in a literal, which keeps "start" from taking "start
    // choosing cloud".
    return input >> extra ? std::nullopt : std::optional(arguments);
}

void RunLine(Driver& game, std::string line) {
    // The added space lets a # at the very start count, and makes the found index that of the # in
    // the line itself: 7 in "wait 2 # rest". Without a comment find returns npos, which erase
    // would throw on, so min turns it into the line's length.
    line.erase(std::min(line.size(), (" " + line).find(" #")));
    // On a blank line npos + 1 wraps to 0 and everything goes. The \r is left by Windows line
    // ends.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) return;
    for (const Command& command : Commands) {
        if (const auto arguments = Match(command, line)) return command.run(game, *arguments);
    }
    throw Failure("Unknown command, or wrong arguments");
}

}  // namespace

void RunScript(Driver& game, std::istream& script, const std::string& scriptName) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunLine(game, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
    // Skipped when a line fails. It stands outside the try, so an error while quitting is not
    // blamed on a line.
    game.Quit();
}

std::string ScriptHelp() {
    std::string text;
    for (const Command& command : Commands) text += fmt::format("  {:24}{}\n", command.form, command.help);
    return text;
}

}  // namespace playtest
