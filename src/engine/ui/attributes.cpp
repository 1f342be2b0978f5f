/*
 * Looks up a tag's attributes by name, converts their text to typed values and remembers which
 * entries were asked for. The typed readers go through Text, which marks an entry as read before
 * its conversion is tried, while WithPrefix marks whole groups. RequireAllRead rejects whatever is
 * still unmarked, so it has to run after all the readers.
 */
#include "engine/ui/attributes.h"

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

[[noreturn]] void Reject(std::string_view name, std::string_view expected, const std::string& value) {
    throw UIError(std::string(name) + ": '" + value + "' is not " + std::string(expected));
}

}  // namespace

std::optional<std::string> Attributes::Text(std::string_view name) {
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (_list[i].first != name) continue;
        // Only the first entry of a name is marked, so a second one stays unread unless WithPrefix
        // picks it up.
        _read[i] = true;
        return _list[i].second;
    }
    return std::nullopt;
}

std::optional<int> Attributes::Int(std::string_view name) {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    const auto value = TryParse<int>(*text);
    // An absent attribute gives nullopt, so that callers can supply a default; a malformed one
    // throws and never falls back to it.
    if (!value) Reject(name, "a whole number", *text);
    return value;
}

std::optional<float> Attributes::Float(std::string_view name) {
    const auto text = Text(name);
    if (text && !TryNumber(*text)) Reject(name, "a number", *text);
    return text ? TryNumber(*text) : std::nullopt;
}

std::optional<bool> Attributes::Bool(std::string_view name) {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    if (*text != "true" && *text != "false") Reject(name, "true or false", *text);
    return *text == "true";
}

const Sprite* Attributes::Image(std::string_view name) {
    const auto path = Text(name);
    if (!path) return nullptr;
    const Sprite* sprite = Resources::Load<Sprite>(*path);
    if (!sprite) Reject(name, "a drawing", *path);
    return sprite;
}

Attributes::List Attributes::WithPrefix(std::string_view prefix) {
    List found;
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (!_list[i].first.starts_with(prefix)) continue;
        _read[i] = true;
        found.push_back(_list[i]);
    }
    return found;
}

void Attributes::RequireAllRead() const {
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (!_read[i]) throw UIError("unknown attribute '" + _list[i].first + "'");
    }
}

}  // namespace engine::ui
