/*
 * Indexes the content folder by path, loads assets when first asked for and owns them until it is
 * destroyed. Files are only listed at the start, except packs, which are parsed at once because
 * the names of their assets are inside. Find then hands JSON to LoadJson, which merges defaults
 * and "extends" through ExpandedSource before it creates the object, and other files to the loader
 * for their extension. A failure is stored in the entry and thrown again on later requests.
 */
#include "engine/assets/resources.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr std::string_view PackSuffix = ".pack.json";

// Objects merge member by member, while other values, arrays included, are replaced whole. {"a":
// 1, "b": {"c": 2}} with {"a": null, "b": {"d": 3}} gives {"b": {"c": 2, "d": 3}}. A null for a
// key that the base lacks is kept, so it can still remove that key in a later merge.
void MergeOver(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) {
        Json* present = base.Find(key);
        if (value.IsNull() && present) {
            base.Remove(key);
        } else if (present && present->IsObject() && value.IsObject()) {
            MergeOver(*present, value);
        } else {
            base.Set(key, value);
        }
    }
}

}  // namespace

struct Resources::Entry {
    // Expanding marks an entry whose bases are being merged; meeting it again means a circle of
    // "extends".
    enum class Stage { Unread, Parsed, Expanding, Expanded };

    std::string file;
    bool packed = false;
    Stage stage = Stage::Unread;
    Json source;
    /// What a packed asset is merged over.
    Json defaults;
    Asset* asset = nullptr;
    /// Why it could not be loaded; asking again fails in the same way.
    std::string error;
};

Resources::Resources(std::string folder) : _folder(std::move(folder)) {
    IndexFolder();
}

Resources::~Resources() {
    while (!_assets.empty()) _assets.pop_back();
}

void Resources::IndexFolder() {
    if (!std::filesystem::is_directory(_folder)) throw ContentError("There is no content folder at " + _folder);
    // The empty last part adds a trailing separator, so cutting off the root's length leaves a
    // path relative to the folder.
    const std::filesystem::path root = std::filesystem::path(_folder) / "";
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = item.path().native().substr(root.native().size());
        if (!item.is_regular_file() || item.path().filename().native()[0] == '.') continue;
        if (!file.ends_with(PackSuffix)) {
            AddEntry(file.substr(0, file.rfind('.')), file);
            continue;
        }
        try {
            Json pack = Json::Parse(ReadFile(item.path()).value_or(""));
            for (auto& [name, source] : pack.Members()) {
                if (name == "$each") continue;
                // The pack's own name is not part of the path: "Copper" in "Items/Ores.pack.json"
                // becomes "Items/Copper". For a pack at the top, rfind gives npos, and adding 1
                // makes the prefix empty.
                Entry& entry = AddEntry(file.substr(0, file.rfind('/') + 1) + name, file);
                entry.packed = true;
                entry.stage = Entry::Stage::Parsed;
                entry.source = std::move(source);
                entry.defaults = pack["$each"];
            }
        } catch (const JsonError& error) {
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
    }
}

Resources::Entry& Resources::AddEntry(const std::string& path, const std::string& file) {
    auto& entry = _entries[path];
    if (entry) {
        // A duplicate does not stop the indexing; Find throws this text when the path is asked
        // for.
        entry->error = fmt::format("{}: \"{}\" is also defined in {}", file, path, entry->file);
    } else {
        entry = std::make_unique<Entry>(Entry{.file = file});
    }
    return *entry;
}

void Resources::AddLoader(std::string extension, Loader loader) {
    // The extension includes its dot, as std::filesystem gives it. Adding the same one again
    // replaces the loader.
    _loaders[std::move(extension)] = std::move(loader);
}

void Resources::Define(const std::string& path, std::string_view json) {
    // Replaces any entry at this path without reporting a duplicate. The ".json" ending sends Find
    // to LoadJson, and the Parsed stage keeps it from reading a file.
    _entries[path] = std::make_unique<Entry>(
        Entry{.file = path + ".json", .stage = Entry::Stage::Parsed, .source = Json::Parse(json)});
}

bool Resources::Exists(std::string_view path) const {
    return _entries.contains(path);
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder) const {
    // The slash keeps "Items" from matching "ItemsOld/Bar". An empty folder gives an empty prefix,
    // which matches every path.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto at = _entries.lower_bound(prefix); at != _entries.end() && at->first.starts_with(prefix); ++at) {
        paths.push_back(at->first);
    }
    return paths;
}

std::string Resources::FileOf(std::string_view path) const {
    const auto found = _entries.find(path);
    if (found == _entries.end()) return std::string(path);
    const Entry& entry = *found->second;
    return entry.packed ? fmt::format("{} ({})", entry.file, path.substr(path.rfind('/') + 1)) : entry.file;
}

const Json& Resources::SourceOf(const Asset& asset) const {
    static const Json None;
    const auto found = _entries.find(asset.Path());
    return found == _entries.end() ? None : found->second->source;
}

void Resources::ThrowMissing(std::string_view path) {
    throw ContentError(fmt::format("{}: {}", Instance->FileOf(path),
                                   Instance->Exists(path) ? "is not of the type asked for" : "there is no such asset"));
}

Asset& Resources::Keep(std::unique_ptr<Asset> asset) {
    return *_assets.emplace_back(std::move(asset));
}

Asset* Resources::Find(std::string_view path) {
    const auto found = _entries.find(path);
    if (found == _entries.end()) return nullptr;
    Entry& entry = *found->second;
    // Has to come before the asset is returned: a load that failed while reading fields leaves a
    // half-read asset in the entry.
    if (!entry.error.empty()) throw ContentError(entry.error);
    if (entry.asset) return entry.asset;
    try {
        if (entry.file.ends_with(".json")) {
            LoadJson(found->first, entry);
        } else {
            const auto loader = _loaders.find(std::filesystem::path(entry.file).extension());
            if (loader == _loaders.end()) throw std::runtime_error("unknown kind of file");
            entry.asset = &Keep(loader->second(entry.file, ReadFile(_folder + "/" + entry.file).value_or("")));
            entry.asset->_path = path;
        }
        return entry.asset;
    } catch (const ContentError& error) {
        // A ContentError already names the file at fault, perhaps that of another asset, so it is
        // stored unchanged.
        entry.error = error.what();
    } catch (const std::exception& error) {
        entry.error = fmt::format("{}: {}", FileOf(path), error.what());
    }
    throw ContentError(entry.error);
}

void Resources::LoadJson(const std::string& path, Entry& entry) {
    const Json& source = ExpandedSource(entry);
    // The key's presence is enough, whatever its value. The entry then has no asset, and Find
    // answers null.
    if (source.Find("abstract")) return;
    if (!source["type"].IsString()) throw JsonError("expected an object with a \"type\"");
    std::unique_ptr<Content> content = _types.Create(source["type"].AsString());
    if (!dynamic_cast<Asset*>(content.get())) throw JsonError("its type is not an asset");

    // It can be found before its fields are read, so that assets may refer to each other.
    entry.asset = &Keep(std::unique_ptr<Asset>(static_cast<Asset*>(content.release())));
    entry.asset->_path = path;
    detail::ReadFields(*entry.asset, source, {.strict = true});
}

const Json& Resources::ExpandedSource(Entry& entry) {
    using Stage = Entry::Stage;
    if (entry.stage == Stage::Expanded) return entry.source;
    if (entry.stage == Stage::Expanding) throw JsonError("extends itself");
    if (entry.stage == Stage::Unread) entry.source = Json::Parse(ReadFile(_folder + "/" + entry.file).value_or(""));

    entry.stage = Stage::Expanding;
    try {
        // Both sides are expanded before they are merged, so an "extends" in the pack's defaults
        // and one in the asset both take effect, with the asset's own fields winning. Working on
        // copies leaves the source intact if this throws.
        Json expanded = entry.defaults.IsNull() ? Json::Object() : entry.defaults;
        Json own = entry.source;
        Expand(expanded);
        Expand(own);
        MergeOver(expanded, own);
        entry.source = std::move(expanded);
    } catch (...) {
        // Without this, the next asset to extend this one would be told that it extends itself
        // instead of the real reason.
        entry.stage = Stage::Parsed;
        throw;
    }
    entry.stage = Stage::Expanded;
    return entry.source;
}

void Resources::Expand(Json& json) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) Expand(item);
    }
    if (!json.IsObject()) return;
    // Inner values go first, so "extends" works at any depth and not just at the top of an asset.
    for (auto& member : json.Members()) Expand(member.value);
    if (!json.Find("extends")) return;

    const std::string path = json["extends"].AsString();
    const auto base = _entries.find(path);
    if (base == _entries.end()) throw JsonError(fmt::format("extends \"{}\", which does not exist", path));
    Json merged;
    try {
        merged = ExpandedSource(*base->second);
    } catch (const JsonError& error) {
        // Names the base's file, since Find would otherwise blame the asset that extends it.
        throw ContentError(fmt::format("{}: {}", FileOf(path), error.what()));
    }
    // Being abstract is not inherited; an "abstract" of the object's own comes back with the merge
    // below.
    merged.Remove("abstract");
    json.Remove("extends");
    MergeOver(merged, json);
    json = std::move(merged);
}

}  // namespace engine
