#include "foundation/save/save_problem.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "foundation/save/write_problem.h"

namespace game {

namespace {

using Kind = SaveProblem::Kind;

/// The most of a reader's words on a refused copy that the title shows; the log holds them whole.
constexpr std::size_t MostCauseBytes = 200;

bool Has(const std::vector<SaveProblem>& problems, std::initializer_list<Kind> kinds) {
    return FindProblem(problems, kinds) != nullptr;
}

/// Those that play meets, which the HUD, the account window and quitting tell of, and the account gone, which the
/// start tells of as it logs in.
bool IsOfPlay(const SaveProblem& problem) {
    switch (problem.kind) {
        case Kind::NotWritten:
        case Kind::NotOnline:
        case Kind::OnlineRefused:
        case Kind::CloudAccountGone:
        case Kind::AccountGone:
        case Kind::AccountUnknown: return true;
        default: return false;
    }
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

std::string WriteProblemOf(const engine::FileError& error) {
    if (IsDiskFull(error.Code())) return "the disk is full";
    switch (error.Code()) {
        case EROFS:
        case EACCES:
        case EPERM: return "the data folder is read-only";
        case EISDIR: return std::filesystem::path(error.Path()).filename().string() + " is a folder";
        default: return "the save file cannot be written";
    }
}

std::string SaveProblemText(const SaveProblem& problem) {
    // A copy refused says why in the reader's own words, cut to what a title can hold, so that its cause is not
    // mistaken for another's.
    const std::string why = problem.cause.empty() ? "" : ": " + engine::Printable(problem.cause, MostCauseBytes);
    switch (problem.kind) {
        case Kind::DeviceCopyUnreadable:
            return fmt::format("The save on this device could not be read, and is kept as {}{}.", problem.path, why);
        case Kind::OldSaveUnreadable:
            return fmt::format("The old save on this device could not be read, and is kept as {}{}.", problem.path,
                               why);
        case Kind::CloudCopyUnreadable:
            return fmt::format("The cloud's copy of the save could not be read, and is kept as {}{}.", problem.path,
                               why);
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
        case Kind::NotOnline:
        case Kind::OnlineRefused:
        case Kind::CloudAccountGone:
            return problem.cause.empty() ? "Not saved online" : "Not saved online: " + problem.cause;
        case Kind::AccountGone:
            return fmt::format(
                "The account {} no longer exists. Your progress on this device goes on in a new account.",
                problem.path);
        case Kind::AccountUnknown:
            return fmt::format(
                "The account {} no longer exists, or no longer knows this device. Log in with your email to carry on.",
                problem.path);
    }
    return {};
}

std::string TitleSaveText(const std::vector<SaveProblem>& problems) {
    std::string text;
    for (const SaveProblem& problem : problems) {
        if (IsOfPlay(problem)) continue;
        if (!text.empty()) text += ' ';
        text += SaveProblemText(problem);
    }
    return text.empty() ? text : text + GoingOn(problems);
}

const SaveProblem* FindProblem(const std::vector<SaveProblem>& problems, std::initializer_list<Kind> kinds) {
    const auto found = std::ranges::find_if(
        problems, [&](const SaveProblem& problem) { return std::ranges::find(kinds, problem.kind) != kinds.end(); });
    return found == problems.end() ? nullptr : &*found;
}

const SaveProblem* CloudWriteProblem(const std::vector<SaveProblem>& problems) {
    return FindProblem(problems, {Kind::NotOnline, Kind::OnlineRefused, Kind::CloudAccountGone});
}

SaveNews AccountWindowNews(const std::vector<SaveProblem>& problems) {
    const SaveProblem* cloud = CloudWriteProblem(problems);
    if (!cloud) return {"Your progress is saved online", ""};
    // Saved online only while the latest copy went through; a server that refused it still holds the account.
    SaveNews news{cloud->kind == Kind::OnlineRefused ? "Your account is online" : "Your progress is not saved online",
                  ""};
    // Nor may it say that the device keeps what the device could not write.
    const SaveProblem* unsaved = FindProblem(problems, {Kind::NotWritten});
    if (!unsaved) {
        news.text = fmt::format("Your latest progress is not online: {}. It is safe on this device.", cloud->cause);
    } else if (unsaved->cause == cloud->cause) {
        news.text = fmt::format("Your latest progress is not saved, online or on this device: {}.", cloud->cause);
    } else {
        news.text = fmt::format("Your latest progress is not online: {}, and this device could not save it either: {}.",
                                cloud->cause, unsaved->cause);
    }
    return news;
}

SaveNews QuitNews(const SaveProblem& problem) {
    if (problem.kind == Kind::NotWritten) {
        return {
            "Quit without saving?",
            fmt::format("Not saved: {}. If you quit now, what you did since the last save is lost.", problem.cause)};
    }
    return {
        "Not saved online",
        fmt::format("Not saved online: {}. Your progress is safe on this device, but another device will not see it.",
                    problem.cause)};
}

}  // namespace game
