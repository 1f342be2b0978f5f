/*
 * Builds the name table of an enum from the text of its declaration; lookups search it in order,
 * so the first name declared for a value wins.
 */
#include "engine/core/enum_names.h"

#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream stream{std::string(declaration)};
    int next = 0;
    for (std::string item; std::getline(stream, item, ',');) {
        const std::size_t start = item.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        if (const std::size_t equals = item.find('='); equals != std::string::npos) {
            next = std::stoi(item.substr(equals + 1));
        }
        // For "Spring, Summer = 5, Autumn" the counter gives 0, is set to 5, and then gives 6. The
        // name ends at the first space or equals sign.
        _entries.push_back({item.substr(start, item.find_first_of(" =", start) - start), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
