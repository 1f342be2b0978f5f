#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "economy/stats/stat.h"
#include "engine/core/object.h"

namespace game {

/// Who added a modifier: an object by its identity, or a stat or a text by value. It may outlive the object.
class ModifierSource {
public:
    ModifierSource(const engine::Object* object) : _key(object->InstanceId()) {}
    ModifierSource(Stat stat) : _key(stat) {}
    ModifierSource(std::string text) : _key(std::move(text)) {}

    auto operator<=>(const ModifierSource&) const = default;

private:
    std::variant<std::uint64_t, Stat, std::string> _key;
};

/// One change applied to a stat. It equals only its own copies, never another modifier with the same fields.
class StatModifier {
public:
    StatModifier(float value, StatModType type, ModifierSource source, bool isBuff = false);
    StatModifier(float value, StatModType type, int order, ModifierSource source, bool isBuff);

    bool operator==(const StatModifier& other) const { return _identity == other._identity; }

    int Order;
    ModifierSource Source;
    StatModType Type;
    float Value;
    /// Temporary, and so left out of offline gains.
    bool isBuff;

private:
    std::uint64_t _identity;
};

}  // namespace game
