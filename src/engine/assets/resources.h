#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/published.h"

namespace engine {

/// A content file is broken. The message starts with the file, then the field or line.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Loads assets from the content folder by path, without the extension, when first asked for.
/// A "NAME.pack.json" holds several assets of its folder, by name; its "$each" is what they all extend.
class Resources : public Published<Resources> {
public:
    /// Makes the asset for a file that is not JSON. It is given the file's path within the content folder and its text.
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& file, const std::string& text)>;

    explicit Resources(std::string folder);
    ~Resources();

    /// Null when there is no such asset, or it is of another type. Throws `ContentError` for a broken one.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Instance->Find(path));
    }
    /// Throws `ContentError` in place of answering null.
    template <class T>
    static T& Require(std::string_view path) {
        T* asset = Load<T>(path);
        if (!asset) ThrowMissing(path);
        return *asset;
    }
    /// Those of that type in the folder and below it, by path.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        for (const std::string& path : Instance->PathsUnder(folder)) {
            if (T* asset = Load<T>(path)) assets.push_back(asset);
        }
        return assets;
    }
    /// Makes an asset at run time that lives as long as the loaded ones.
    template <class T>
    static T& Create() {
        return static_cast<T&>(Instance->Keep(std::make_unique<T>()));
    }

    ContentTypes& Types() { return _types; }
    /// `extension` is like ".svg".
    void AddLoader(std::string extension, Loader loader);
    /// Adds or replaces a JSON asset that has no file, before its first use. For tests.
    void Define(const std::string& path, std::string_view json);

    bool Exists(std::string_view path) const;
    /// The paths of all assets in the folder and below it; of every asset for "".
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    /// The file that holds the asset, for messages.
    std::string FileOf(std::string_view path) const;
    /// A loaded JSON asset as it was read, with all that it extends merged in. A null value for any other.
    const Json& SourceOf(const Asset& asset) const;
    Asset* Find(std::string_view path);
    Asset& Keep(std::unique_ptr<Asset> asset);

private:
    struct Entry;

    [[noreturn]] static void ThrowMissing(std::string_view path);
    void IndexFolder();
    Entry& AddEntry(const std::string& path, const std::string& file);
    const Json& ExpandedSource(Entry& entry);
    void Expand(Json& json);
    void LoadJson(const std::string& path, Entry& entry);

    std::string _folder;
    ContentTypes _types;
    std::map<std::string, Loader> _loaders;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
    std::vector<std::unique_ptr<Asset>> _assets;
};

}  // namespace engine
