#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The copies of the save that the device keeps beside "data.sav" before they are replaced: the cloud copies that could
/// not be read, before the next cloud write replaces them, and the device's own saves that a copy from elsewhere took
/// the place of. Of each kind the first, as "data.sav.cloud", and the latest three, as "data.sav.cloud.N". A list of
/// their digests beside them tells a copy kept before without reading them all again.
class KeptCloudCopies {
public:
    static constexpr int Latest = 3;

    /// `savePath` is that of "data.sav"; `kind` names the copies, as "cloud" or "replaced".
    explicit KeptCloudCopies(std::string savePath, std::string_view kind = "cloud");

    /// Keeps the copy, unless one of the same bytes is kept already, and answers where it is kept. Throws
    /// `engine::FileError` when it cannot be written; what was kept before then stays.
    std::string Keep(const std::string& json);

private:
    /// The digests and names of the kept copies; a copy that the list lacks, such as one kept by an earlier version,
    /// is read once to take its digest.
    std::vector<std::pair<std::string, std::string>> ReadList() const;
    void WriteList(const std::vector<std::pair<std::string, std::string>>& kept) const;
    /// The number of a name "data.sav.cloud.N", 1 for "data.sav.cloud" and 0 for any other.
    int NumberOf(const std::string& name) const;

    std::string _folder, _first, _listPath;
    /// What the log calls the copies.
    std::string _whose;
};

}  // namespace game
