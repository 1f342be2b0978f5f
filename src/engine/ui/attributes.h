#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace engine::ui {

/// The attributes of one tag of a layout. A bad value throws UIError, and so, later, does one that nobody read.
class Attributes {
public:
    using List = std::vector<std::pair<std::string, std::string>>;

    explicit Attributes(const List& list) : _list(list), _read(list.size()) {}

    std::optional<std::string> Text(std::string_view name);
    std::optional<int> Int(std::string_view name);
    std::optional<float> Float(std::string_view name);
    std::optional<bool> Bool(std::string_view name);
    /// The drawing at the attribute's path; null when the attribute is absent.
    const Sprite* Image(std::string_view name);
    /// All whose name starts with `prefix`.
    List WithPrefix(std::string_view prefix);

    void RequireAllRead() const;

private:
    const List& _list;
    std::vector<bool> _read;
};

}  // namespace engine::ui
