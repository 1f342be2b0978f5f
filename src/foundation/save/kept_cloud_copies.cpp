/*
 * Keeps copies of a save as numbered files beside it, without storing the same bytes twice. Keep
 * drives the rest: it learns what is on disk from ReadList, compares digests, writes the new copy,
 * removes the oldest numbered ones past the limit and stores the list anew. The folder decides
 * what counts as kept, and the list only spares reading the files again.
 */
#include "foundation/save/kept_cloud_copies.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/protocol/secrets.h"

namespace game {

using engine::Log;

// For "saves/data.sav" and "cloud" the copies start at "data.sav.cloud" and the list is
// "saves/data.sav.cloud.digests". The list shares the copies' prefix, but "digests" is no number,
// so NumberOf does not count it as a copy.
KeptCloudCopies::KeptCloudCopies(std::string savePath, std::string_view kind)
    : _folder(std::filesystem::path(savePath).parent_path().string()),
      _first(fmt::format("{}.{}", std::filesystem::path(savePath).filename().string(), kind)),
      _listPath(fmt::format("{}.{}.digests", savePath, kind)),
      _whose(kind == "cloud" ? "The cloud's copy" : "The save") {}

int KeptCloudCopies::NumberOf(const std::string& name) const {
    if (name == _first) return 1;
    if (!name.starts_with(_first + ".")) return 0;
    const std::string_view digits = std::string_view(name).substr(_first.size() + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole suffix must be a number of at least 2: "data.sav.cloud.3" gives 3, while ".3x",
    // ".1" and a number too large for an int give 0.
    return error == std::errc() && end == digits.data() + digits.size() && number >= 2 ? number : 0;
}

std::vector<std::pair<std::string, std::string>> KeptCloudCopies::ReadList() const {
    std::vector<std::pair<std::string, std::string>> listed, kept;
    try {
        std::istringstream lines(engine::ReadFile(_listPath).value_or(""));
        for (std::string digest, name; lines >> digest >> name;) listed.emplace_back(digest, name);
    } catch (const engine::FileError& error) {
        Log::Warning(fmt::format("The list of kept copies cannot be read, so they are read instead. {}", error.what()));
    }
    std::error_code ignored;
    // A folder that cannot be opened yields no entries here, so nothing counts as kept. Listed
    // names whose files are gone drop out too, as only files found are taken.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!NumberOf(name) || !entry.is_regular_file(ignored)) continue;
        const auto known = std::ranges::find(listed, name, &std::pair<std::string, std::string>::second);
        if (known != listed.end()) {
            kept.push_back(*known);
        } else if (const auto text = engine::ReadFile(entry.path().string())) {
            kept.emplace_back(platform::Fingerprint(*text), name);
        }
    }
    // Directory order is unspecified, and Keep relies on ascending numbers: the last entry gives
    // the next number, and the first from 2 upwards is the oldest.
    std::ranges::sort(kept, {}, [this](const auto& copy) { return NumberOf(copy.second); });
    return kept;
}

void KeptCloudCopies::WriteList(const std::vector<std::pair<std::string, std::string>>& kept) const {
    std::string text;
    for (const auto& [digest, name] : kept) text += digest + ' ' + name + '\n';
    try {
        engine::WriteFileSafely(_listPath, text);
    } catch (const engine::FileError& error) {
        // The copies are kept all the same; the next one refused reads them to tell them apart.
        Log::Warning(fmt::format("The list of kept copies could not be written. {}", error.what()));
    }
}

std::string KeptCloudCopies::Keep(const std::string& json) {
    auto kept = ReadList();
    const std::string digest = platform::Fingerprint(json);
    const auto path = [this](const std::string& name) { return (std::filesystem::path(_folder) / name).string(); };
    if (const auto same = std::ranges::find(kept, digest, &std::pair<std::string, std::string>::first);
        same != kept.end())
        return path(same->second);

    const int last = kept.empty() ? 0 : NumberOf(kept.back().second);
    const std::string name = last == 0 ? _first : fmt::format("{}.{}", _first, std::max(2, last + 1));
    // Written before anything is removed, so a failure here leaves the earlier copies and their
    // list untouched.
    engine::WriteFileSafely(path(name), json);
    kept.emplace_back(digest, name);
    // The first refused is kept for good, since it may be the last that held the progress; the others give way in turn.
    while (std::ranges::count_if(kept, [this](const auto& copy) { return NumberOf(copy.second) >= 2; }) > Latest) {
        // With 1, 4, 5 and 6 kept, the new copy becomes 7, and 4 is removed.
        const auto oldest = std::ranges::find_if(kept, [this](const auto& copy) { return NumberOf(copy.second) >= 2; });
        std::error_code error;
        std::filesystem::remove(path(oldest->second), error);
        if (error) {
            Log::Warning(fmt::format("{} kept as {} could not give way to {}: {}", _whose, path(oldest->second),
                                     path(name), error.message()));
            // Trying again would pick the same file forever. It stays in the list, so the next new
            // copy tries to remove it again.
            break;
        }
        Log::Info(fmt::format("{} kept as {} gives way to {}", _whose, path(oldest->second), path(name)));
        kept.erase(oldest);
    }
    WriteList(kept);
    return path(name);
}

}  // namespace game
