#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace engine {

/// Collects what `content-check` finds wrong, beyond what loading already refuses.
class Problems {
public:
    virtual ~Problems() = default;
    virtual void Add(const std::string& problem) = 0;
};

/// Anything that content can name in a "type": assets, components, and polymorphic parts held in a `shared_ptr`.
class Content : public Object {
public:
    /// Declares the fields. An override calls its base first. Assets that it refers to may still be loading.
    virtual void Describe(Fields&) {}
    /// Run by `content-check` once everything is loaded: reports what code will ask for and content lacks.
    virtual void Validate(Problems&) {}
};

/// The one registry from a type's name in content to its constructor.
class ContentTypes {
public:
    template <class T>
    void Add(std::string name) {
        Add(std::move(name), []() -> Content* { return new T(); });
    }
    /// Throws when the name is taken.
    void Add(std::string name, std::function<Content*()> create);
    /// Throws `JsonError` for an unknown name.
    std::unique_ptr<Content> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::function<Content*()>, std::less<>> _constructors;
};

namespace detail {
using TypeTest = bool (*)(const Content&);
using Constructor = Content* (*)();

template <class T>
bool IsA(const Content& content) {
    return dynamic_cast<const T*>(&content) != nullptr;
}
/// What is made when content gives no "type": the field's own class, if it can be.
template <class T>
Constructor DefaultConstructor() {
    if constexpr (std::is_default_constructible_v<T>) {
        return []() -> Content* { return new std::remove_const_t<T>(); };
    } else {
        return nullptr;
    }
}
void ReadFields(Content& content, const Json& json, const ReadOptions& options);
std::unique_ptr<Content> ReadPart(const Json& json, const ReadOptions& options, TypeTest fits, Constructor fallback);
}  // namespace detail

/// A part held in place, whose class its "type" chooses.
template <class T>
requires std::is_base_of_v<Content, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const ReadOptions& options) {
        std::shared_ptr<Content> part =
            detail::ReadPart(json, options, detail::IsA<T>, detail::DefaultConstructor<T>());
        value = std::dynamic_pointer_cast<T>(part);
    }
};

}  // namespace engine
