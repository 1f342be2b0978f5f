#include "foundation/save/save_problem.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace game {

namespace {

using Kind = SaveProblem::Kind;

bool Has(const std::vector<SaveProblem>& problems, std::initializer_list<Kind> kinds) {
    return std::ranges::any_of(
        problems, [&](const SaveProblem& problem) { return std::ranges::find(kinds, problem.kind) != kinds.end(); });
}

/// What the tap that follows does with the copies that are left.
const char* GoingOn(const std::vector<SaveProblem>& problems) {
    // Nothing is left to load, which that problem's own words say.
    if (Has(problems, {Kind::NothingToPlay})) return "";
    if (Has(problems, {Kind::CloudCopyNotKept, Kind::CloudCopyTooLarge}))
        return " Going on loads the save on this device, which then takes its place in the cloud.";
    if (Has(problems, {Kind::CloudCopyUnreadable})) return " Going on loads the save on this device.";
    if (Has(problems, {Kind::DeviceCopyUnreadable})) return " Going on loads your account's copy, if it has one.";
    if (Has(problems, {Kind::OldSaveUnreadable}))
        return " Going on loads your account's copy, if it has one, or else begins a new game.";
    return "";
}

}  // namespace

std::string SaveProblemText(const SaveProblem& problem) {
    switch (problem.kind) {
        case Kind::DeviceCopyUnreadable:
            return fmt::format("The save on this device could not be read, and is kept as {}.", problem.path);
        case Kind::OldSaveUnreadable:
            return fmt::format("The old save on this device could not be read, and is kept as {}.", problem.path);
        case Kind::CloudCopyUnreadable:
            return fmt::format("The cloud's copy of the save could not be read, and is kept as {}.", problem.path);
        case Kind::CloudCopyNotKept:
            return fmt::format("The cloud's copy of the save could not be read, nor kept on this device: {}.",
                               problem.cause);
        case Kind::CloudCopyTooLarge:
            return fmt::format(
                "The cloud's copy of the save is too large to be read ({}), and is not kept on this device.",
                problem.cause);
        case Kind::NothingToPlay: {
            std::string cause = problem.cause;
            if (!cause.empty()) cause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cause[0])));
            return fmt::format(
                "{}, so no save can be loaded. New Game begins a new game, and leaves each copy where it is kept.",
                cause);
        }
        case Kind::NotWritten: return "Not saved: " + problem.cause;
    }
    return {};
}

std::string TitleSaveText(const std::vector<SaveProblem>& problems) {
    std::string text;
    for (const SaveProblem& problem : problems) {
        if (problem.kind == Kind::NotWritten) continue;  // Only play writes the file, and the HUD tells of it.
        if (!text.empty()) text += ' ';
        text += SaveProblemText(problem);
    }
    return text.empty() ? text : text + GoingOn(problems);
}

}  // namespace game
