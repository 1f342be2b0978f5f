#pragma once

#include <string>
#include <vector>

namespace game {

/// Something about a copy of the save that the player must hear of: what went wrong, where the copy is kept, and why.
/// The storage service holds them; `SaveProblemText` and `TitleSaveText` put them into words for every screen.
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
    };

    Kind kind;
    std::string path;
    std::string cause;

    bool operator==(const SaveProblem&) const = default;
};

/// The problem in words, such as "Not saved: the disk is full".
std::string SaveProblemText(const SaveProblem& problem);
/// What the title screen says of the copies' problems at the start, each in turn, and then what going on does. Empty
/// when there is nothing to say.
std::string TitleSaveText(const std::vector<SaveProblem>& problems);

}  // namespace game
