/*
 * Turns JSON into content objects. ContentTypes maps a type's name to its constructor, ReadPart
 * chooses and checks the class, and ReadFields lets the object read itself. ReadAsset accepts
 * either a path, which it looks up in Resources, or an object in place, which it builds with
 * ReadPart.
 */
#include "engine/assets/content.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"

namespace engine {

void ContentTypes::Add(std::string name, std::function<Content*()> create) {
    if (!_constructors.emplace(name, std::move(create)).second) {
        throw std::logic_error("Two content types are named " + name);
    }
}

std::unique_ptr<Content> ContentTypes::Create(std::string_view name) const {
    const auto found = _constructors.find(name);
    if (found == _constructors.end()) throw JsonError(fmt::format("unknown type \"{}\"", name));
    return std::unique_ptr<Content>(found->second());
}

std::vector<std::string> ContentTypes::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _constructors) names.push_back(entry.first);
    return names;
}

void detail::ReadFields(Content& content, const Json& json, const ReadOptions& options) {
    Fields fields(json, options);
    // The type has already served to choose the class, in ReadPart or Resources::LoadJson.
    fields.Ignore("type");
    content.Describe(fields);
    fields.Finish();
}

std::unique_ptr<Content> detail::ReadPart(const Json& json, const ReadOptions& options, TypeTest fits,
                                          Constructor fallback) {
    if (json.IsNull()) return nullptr;
    std::unique_ptr<Content> part;
    if (const Json* type = json.Find("type")) {
        part = Resources::Instance->Types().Create(type->AsString());
        if (!fits(*part)) throw JsonError(fmt::format("the type \"{}\" does not fit here", type->AsString()));
    } else if (fallback) {
        part.reset(fallback());
    } else {
        throw JsonError("expected an object with a \"type\"");
    }
    ReadFields(*part, json, options);
    return part;
}

Asset* detail::ReadAsset(const Json& json, TypeTest fits, Constructor fallback) {
    if (json.IsNull()) return nullptr;
    if (!json.IsString()) {
        auto part = ReadPart(json, {.strict = true}, fits, fallback);
        // Resources owns the asset from here on, and its path stays empty. The cast holds because
        // the codec takes both "fits" and "fallback" from a class derived from Asset.
        return &Resources::Instance->Keep(std::unique_ptr<Asset>(static_cast<Asset*>(part.release())));
    }
    // When assets refer to each other, this one's fields may still be unread. Null also comes back
    // for an abstract entry.
    Asset* asset = Resources::Instance->Find(json.AsString());
    if (!asset) throw JsonError(fmt::format("there is no asset \"{}\"", json.AsString()));
    if (!fits(*asset)) throw JsonError(fmt::format("\"{}\" is of the wrong type", json.AsString()));
    return asset;
}

}  // namespace engine
