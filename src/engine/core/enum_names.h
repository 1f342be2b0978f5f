#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose names are known at run time. Values are decimal literals:
///     NAMED_ENUM(Season, Spring, Summer = 5, Autumn);
#define NAMED_ENUM(Name, ...)                                 \
    enum class Name { __VA_ARGS__ };                          \
    inline const ::engine::EnumTable& EnumTableOf(Name) {     \
        static const ::engine::EnumTable table(#__VA_ARGS__); \
        return table;                                         \
    }                                                         \
    static_assert(true)

namespace engine {

/// The names and values of one enum, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// A value without a name gives its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

/// By exact name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
