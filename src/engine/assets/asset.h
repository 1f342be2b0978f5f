#pragma once

#include <string>

#include "engine/assets/content.h"

namespace engine {

/// A piece of content that is loaded once and shared for the whole run, so plain pointers to it are safe and compare by
/// identity. In a field, an asset is written as its path, or in place as an object.
class Asset : public Content {
public:
    /// "Items/CopperBar". Empty for one written in place or made at run time.
    const std::string& Path() const { return _path; }
    /// "CopperBar".
    std::string AssetName() const { return _path.substr(_path.rfind('/') + 1); }

private:
    friend class Resources;
    std::string _path;
};

namespace detail {
Asset* ReadAsset(const Json& json, TypeTest fits, Constructor fallback);
}

template <class T>
requires std::is_base_of_v<Asset, T>
struct Codec<T*> {
    static void Read(const Json& json, T*& value, const ReadOptions&) {
        value = static_cast<T*>(detail::ReadAsset(json, detail::IsA<T>, detail::DefaultConstructor<T>()));
    }
};

}  // namespace engine
