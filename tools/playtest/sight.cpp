/*
 * Searches the scene's active objects and works out screen points where a tap would land on them
 * or on bare ground. Candidates are picked in world coordinates, turned into pixels by the main
 * camera, and kept when `ReachesWorld` finds them in view and uncovered; `SelectedAt` tells which
 * object on the selectable layers a tap there would pick. No result is stored between calls, so a
 * point holds only while the scene and the camera stay as they were.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/panel.h"

namespace playtest {

namespace {

constexpr std::string_view TutorialPanel = "TutorialPanelSettings";

void VisitActive(engine::GameObject& object, int depth, const std::function<void(engine::GameObject&, int)>& visit) {
    // An inactive object hides its whole subtree, including children that are active themselves.
    if (!object.IsActive()) return;
    visit(object, depth);
    for (engine::GameObject* child : object.Children()) VisitActive(*child, depth + 1, visit);
}

void VisitActive(const std::function<void(engine::GameObject&, int)>& visit) {
    for (engine::GameObject* root : engine::World::Roots()) VisitActive(*root, 0, visit);
}

/// What a tap at that place in the world would select.
const engine::GameObject* SelectedAt(engine::Vec2 position) {
    const auto hit = engine::Physics::Raycast(position, {}, 0, {"NPC", "Enemy"});
    return hit ? &hit.collider->GetObject() : nullptr;
}

}  // namespace

std::vector<engine::GameObject*> ObjectsNamed(const std::string& name) {
    const std::string first = name.substr(0, name.find('/'));
    // "Gate/Lock/Key" splits into "Gate" and "Lock/Key". Without a slash, first.size() + 1 lies
    // past the end, where substr would throw; min makes the rest empty instead.
    const std::string rest = name.substr(std::min(name.size(), first.size() + 1));
    std::vector<engine::GameObject*> found;
    VisitActive([&](engine::GameObject& object, int) {
        engine::GameObject* named = object.Name() == first ? object.FindChild(rest) : nullptr;
        if (named && named->IsActive()) found.push_back(named);
    });
    return found;
}

bool ReachesWorld(engine::Vec2 point) {
    if (!engine::Camera::Main() || !engine::Camera::Main()->PixelRect().Contains(point)) return false;
    const engine::ui::Element* cover = engine::ui::PickAtScreen(point);
    // The tutorial's panel does not count as cover: a point under it still reaches the world.
    return !cover || cover->OwnerDocument()->panelName == TutorialPanel;
}

std::optional<engine::Vec2> TapPoint(const engine::GameObject& object) {
    if (!engine::Camera::Main()) return std::nullopt;
    std::optional<engine::Vec2> shared;
    for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        const engine::Rect bounds = collider->Bounds();
        for (const engine::Vec2 share :
             {engine::Vec2{0.5f, 0.5f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}}) {
            const engine::Vec2 position = bounds.Min() + engine::Vec2{bounds.width * share.x, bounds.height * share.y};
            const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(position);
            // The bounds are a box, so a share of them can miss a collider of another shape.
            if (!collider->OverlapPoint(position) || !ReachesWorld(point)) continue;
            // A point that selects this very object wins at once. Otherwise the first reachable
            // one is the fallback, for an object that another overlaps or that is on neither
            // selectable layer.
            if (SelectedAt(position) == &collider->GetObject()) return point;
            if (!shared) shared = point;
        }
    }
    return shared;
}

std::optional<engine::Vec2> GroundTowards(engine::Vec2 position) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Rect view = camera->VisibleArea();
    // Keeps one unit inside the view. With a view from (0, 0) to (20, 10), a target at (30, 2)
    // gives (19, 2.5); the search then tries heights 2.5, 3.5 and 4.5 there, and again at x = 18
    // and so on down to 10.
    const engine::Vec2 nearest{engine::Clamp(position.x, view.x + 1, view.Max().x - 1),
                               engine::Clamp(position.y + 0.5f, view.y + 1, view.Max().y - 1)};
    const float inwards = nearest.x > view.Center().x ? -1.f : 1.f;
    for (int step = 0; step < 10; ++step) {
        for (const float lift : {0.f, 1.f, 2.f}) {
            const engine::Vec2 spot = nearest + engine::Vec2{inwards * step, lift};
            if (ReachesWorld(camera->WorldToScreen(spot)) && !SelectedAt(spot)) return camera->WorldToScreen(spot);
        }
    }
    return std::nullopt;
}

std::string DumpScene() {
    std::string text = "scene " + engine::World::SceneName() + "\n";
    VisitActive([&](engine::GameObject& object, int depth) {
        // Children without a collider are left out, but their own children are still visited and
        // keep the indent of their true depth.
        if (object.Parent() && !object.GetComponent<engine::Collider>()) return;
        text += fmt::format("{:{}}{} ({:.1f}, {:.1f})\n", "", 2 + 2 * depth, object.Name(), object.Position().x,
                            object.Position().y);
    });
    return text;
}

}  // namespace playtest
