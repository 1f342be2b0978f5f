#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class FileError;
}

namespace game {

/// Something about a copy of the save that the player must hear of: what went wrong, where the copy is kept, and why.
/// The storage service holds them; the functions below put them, and their causes, into words for every screen, so
/// that the title, the HUD, the account window and the quit question cannot disagree.
struct SaveProblem {
    enum class Kind {
        /// The device's file could not be read; `path` is where it is kept.
        DeviceCopyUnreadable,
        /// The record of early versions did not convert; `path` is the file, left as it was.
        OldSaveUnreadable,
        /// A cloud copy could not be read; `path` is where the device keeps it.
        CloudCopyUnreadable,
        /// A cloud copy could not be read, nor kept on the device; `cause` says why, as "the disk is full".
        CloudCopyNotKept,
        /// A cloud copy is larger than a write may carry, so it was neither fetched nor kept; `cause` is its size.
        CloudCopyTooLarge,
        /// No copy can be played, only a new game begun; `cause` says why, as "neither copy can be read".
        NothingToPlay,
        /// The latest save did not reach the device's file; `cause` says why, as "the disk is full".
        NotWritten,
        /// The latest progress did not reach the server; `cause` says why, as "the server cannot be reached".
        NotOnline,
        /// The server holds the account but would not keep the latest copy; `cause` says why.
        OnlineRefused,
        /// The latest write found that the server no longer knows the account `path`.
        CloudAccountGone,
        /// The account `path`, found gone in this run or a former one, until another account keeps the progress.
        AccountGone,
        /// The login found no account `path` for this device, which the save on it names.
        AccountUnknown,
    };

    Kind kind;
    std::string path;
    std::string cause;

    bool operator==(const SaveProblem&) const = default;
};

/// What a screen says of a problem: a heading and a sentence or two.
struct SaveNews {
    std::string title;
    std::string text;
};

/// Why a save did not reach the device, in a few words, such as "the disk is full".
std::string WriteProblemOf(const engine::FileError& error);

/// The problem in words, such as "Not saved: the disk is full"; "Not saved online" for a `NotOnline` of no cause.
std::string SaveProblemText(const SaveProblem& problem);
/// What the title screen says of the copies' problems at the start, each in turn, and then what going on does. Empty
/// when there is nothing to say. The problems of play, and the account gone, are said elsewhere.
std::string TitleSaveText(const std::vector<SaveProblem>& problems);
/// The first problem of one of those kinds; null when there is none.
const SaveProblem* FindProblem(const std::vector<SaveProblem>& problems,
                               std::initializer_list<SaveProblem::Kind> kinds);
/// Why the latest progress is not online, if it is not.
const SaveProblem* CloudWriteProblem(const std::vector<SaveProblem>& problems);
/// What the account window says of the cloud copy, such as "Your progress is saved online" and no text.
SaveNews AccountWindowNews(const std::vector<SaveProblem>& problems);
/// What the question on quitting says of a save that did not reach the device, or the server.
SaveNews QuitNews(const SaveProblem& problem);

}  // namespace game
