#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/core/ordered_map.h"
#include "engine/core/version.h"

namespace engine {

class GameObject;

struct ReadOptions {
    /// Content refuses unknown keys; saves and messages ignore them.
    bool strict = false;
    /// While a component is read: the object from which its references to other objects start.
    GameObject* origin = nullptr;
    /// The source holds all that its writer always emits: every field that is not declared optional must be there,
    /// none may be null, and no key may be repeated.
    bool complete = false;
    /// Of the writer of a complete source, for the fields that writers emit only since some version.
    Version version{};
};

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// Reads and writes one type: `static void Read(const Json&, T&, const ReadOptions&)` and `static Json Write(const
/// T&)`. Specialise it for a type that is not a plain list of fields.
template <class T>
struct Codec;

/// References to assets and scene objects are only ever read.
template <class T>
concept Writable = requires(const T& value) {
    Codec<T>::Write(value);
};

/// The one declaration of a type's fields, which serves for reading, writing and checking:
///     void Describe(engine::Fields& fields) { fields("name", name); fields.Required("icon", icon); }
/// A missing or null key keeps the field's value, and an empty optional or pointer is not written. In a complete source
/// every field is needed unless it is a `std::optional`, is read with `Optional`, or came with a later version.
class Fields {
public:
    Fields(const Json& source, const ReadOptions& options);
    explicit Fields(Json& target) : _target(&target) {}

    /// For work before writing or after reading.
    bool IsReading() const { return _source != nullptr; }
    const Json& Source() const { return *_source; }
    const ReadOptions& Options() const { return _options; }

    template <class T>
    void operator()(std::string_view key, T& value) {
        Visit(key, &value, &ReadAs<T>, &WriteAs<T>, _options.complete && !IsOptional<T>);
    }
    /// A field that its writer leaves out when it holds nothing.
    template <class T>
    void Optional(std::string_view key, T& value) {
        Visit(key, &value, &ReadAs<T>, &WriteAs<T>, false);
    }
    /// A field that writers emit since that version; a complete source of an earlier one may lack it.
    template <class T>
    void Since(const Version& since, std::string_view key, T& value) {
        Visit(key, &value, &ReadAs<T>, &WriteAs<T>, _options.complete && _options.version >= since && !IsOptional<T>);
    }
    template <class T>
    void Required(std::string_view key, T& value) {
        Visit(key, &value, &ReadAs<T>, &WriteAs<T>, true);
    }
    /// Rejects what was read unless the condition holds.
    void Check(bool condition, std::string_view problem) const;
    /// Accepts a key that someone else reads.
    void Ignore(std::string_view key);
    /// Throws for a key that nobody asked for, when reading strictly.
    void Finish() const;

private:
    using Reader = void (*)(const Json&, void*, const ReadOptions&);
    using Writer = Json (*)(const void*);

    template <class T>
    static void ReadAs(const Json& json, void* value, const ReadOptions& options) {
        Codec<T>::Read(json, *static_cast<T*>(value), options);
    }
    template <class T>
    static Json WriteAs(const void* value) {
        if constexpr (Writable<T>) {
            return Codec<T>::Write(*static_cast<const T*>(value));
        } else {
            return {};
        }
    }
    void Visit(std::string_view key, void* value, Reader read, Writer write, bool required);

    const Json* _source = nullptr;
    Json* _target = nullptr;
    ReadOptions _options;
    std::vector<bool> _seen;
};

/// Reads over `value`. Throws `JsonError`, which names the field.
template <class T>
void FromJson(const Json& json, T& value, const ReadOptions& options = {}) {
    Codec<T>::Read(json, value, options);
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadOptions& options) {
        Fields fields(json, options);
        value.Describe(fields);
        fields.Finish();
    }
    static Json Write(const T& value) {
        Json json = Json::Object();
        Fields fields(json);
        const_cast<T&>(value).Describe(fields);
        return json;
    }
};

#define ENGINE_DECLARE_CODEC(Type)                                           \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(const Json& json, Type& value, const ReadOptions&); \
        static Json Write(const Type& value);                                \
    }
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(std::int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(Vec2);      // [x, y]
ENGINE_DECLARE_CODEC(Cell);      // [x, y]
ENGINE_DECLARE_CODEC(Rect);      // [x, y, width, height]
ENGINE_DECLARE_CODEC(Color);     // "#rrggbb" or "#rrggbbaa"
ENGINE_DECLARE_CODEC(DateTime);  // "2026-03-01T12:00:00Z"
#undef ENGINE_DECLARE_CODEC

namespace detail {
/// A number that names nothing is refused in a complete source, which no writer fills with such numbers.
int ReadEnum(const Json& json, const EnumTable& table, const ReadOptions& options);
int ReadIntegerKey(const std::string& key);

template <class T>
void ReadInside(const Json& json, T& value, const ReadOptions& options, const std::string& step) {
    try {
        Codec<T>::Read(json, value, options);
    } catch (JsonError& error) {
        error.PrependPath(step);
        throw;
    }
}
}  // namespace detail

/// Written as its number; read from a number or a name.
template <NamedEnum E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const ReadOptions& options) {
        value = static_cast<E>(detail::ReadEnum(json, EnumTableOf(value), options));
    }
    static Json Write(const E& value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const ReadOptions& options) {
        if (json.IsNull()) return value.reset();
        Codec<T>::Read(json, value.emplace(), options);
    }
    static Json Write(const std::optional<T>& value) requires Writable<T> {
        return value ? Codec<T>::Write(*value) : Json();
    }
};

/// A shared record, held in place. For a choice of types, see `engine/assets/content.h`.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const ReadOptions& options) {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Codec<T>::Read(json, *value, options);
    }
    static Json Write(const std::shared_ptr<T>& value) requires Writable<T> {
        return value ? Codec<T>::Write(*value) : Json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, const ReadOptions& options) {
        values.clear();
        values.reserve(json.Items().size());
        for (const Json& item : json.Items()) {
            T value{};
            detail::ReadInside(item, value, options, std::to_string(values.size()));
            values.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& values) requires Writable<T> {
        Json json = Json::Array();
        for (const T& value : values) json.Push(Codec<T>::Write(value));
        return json;
    }
};

/// Keys are texts, integers, enum names or (in content) asset paths.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(const Json& json, OrderedMap<K, V>& map, const ReadOptions& options) {
        map.Clear();
        // A repeated key reads over its first entry. The index keeps a file of a million keys from taking minutes.
        std::unordered_map<K, V*> entries;
        for (const auto& [name, item] : json.Members()) {
            if (name == "$type") continue;  // A class name that older writers embedded, never an entry.
            K key{};
            if constexpr (std::is_same_v<K, int>) {
                key = detail::ReadIntegerKey(name);
            } else {
                detail::ReadInside(Json(name), key, options, name);
            }
            auto [entry, isNew] = entries.try_emplace(key, nullptr);
            // No writer repeats a key, so in a complete source either entry may be the one that was lost.
            if (!isNew && options.complete) throw JsonError("the key \"" + name + "\" is repeated");
            if (isNew) entry->second = &map.AddAbsent(key, V{});
            detail::ReadInside(item, *entry->second, options, name);
        }
    }
    static Json Write(const OrderedMap<K, V>& map) requires(!std::is_pointer_v<K> && Writable<V>) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Members().push_back({KeyName(key), Codec<V>::Write(value)});
        return json;
    }

private:
    static std::string KeyName(const K& key) {
        if constexpr (NamedEnum<K>) {
            return EnumName(key);
        } else if constexpr (std::is_same_v<K, int>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

}  // namespace engine
