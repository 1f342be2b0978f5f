#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The cloud copies that the device keeps because they could not be read, before the next cloud write replaces them:
/// the first one refused, as "data.sav.cloud", and the latest three, as "data.sav.cloud.N". A list of their digests
/// beside them tells a copy kept before without reading them all again.
class KeptCloudCopies {
public:
    static constexpr int Latest = 3;

    /// `savePath` is that of "data.sav".
    explicit KeptCloudCopies(std::string savePath);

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
};

}  // namespace game
