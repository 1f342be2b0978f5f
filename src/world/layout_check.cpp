/*
 * Looks up each given name from the root of the component's UI document and adds a separate
 * problem for each one not found, so one pass lists them all.
 */
#include "world/layout_check.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"

namespace game {

void RequireElements(const engine::Component& component, engine::Problems& problems,
                     std::initializer_list<const char*> names) {
    auto* document = component.GetComponent<engine::ui::UIDocument>();
    if (!document) return problems.Add(fmt::format("\"{}\" needs a UIDocument", component.ObjectName()));
    for (const char* name : names) {
        if (!document->Root()->Q(name)) {
            problems.Add(fmt::format("the layout of \"{}\" lacks \"{}\"", component.ObjectName(), name));
        }
    }
}

}  // namespace game
