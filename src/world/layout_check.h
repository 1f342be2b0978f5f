#pragma once

#include <initializer_list>

#include "engine/scene/component.h"

namespace game {

/// For `Validate`: reports a missing document beside the component, or each named element that the document lacks.
void RequireElements(const engine::Component& component, engine::Problems& problems,
                     std::initializer_list<const char*> names);

}  // namespace game
