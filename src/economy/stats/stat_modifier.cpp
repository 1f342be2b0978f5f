/*
 * Builds modifiers, each stamped with the instance id of a throwaway engine object, so that copies
 * compare equal while a twin built separately does not.
 */
#include "economy/stats/stat_modifier.h"

#include <utility>

namespace game {

StatModifier::StatModifier(float value, StatModType type, ModifierSource source, bool buff)
    : StatModifier(value, type, static_cast<int>(type), std::move(source), buff) {}

StatModifier::StatModifier(float value, StatModType type, int order, ModifierSource source, bool buff)
    : Order(order),
      Source(std::move(source)),
      Type(type),
      Value(value),
      isBuff(buff),
      _identity(engine::Object().InstanceId()) {}

}  // namespace game
