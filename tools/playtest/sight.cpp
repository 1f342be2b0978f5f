#include "playtest/sight.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/panel.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::string_view TutorialPanel = "TutorialPanelSettings";

void VisitActive(GameObject& object, int depth, const std::function<void(GameObject&, int)>& visit) {
    if (!object.IsActive()) return;
    visit(object, depth);
    for (GameObject* child : object.Children()) VisitActive(*child, depth + 1, visit);
}

void VisitActive(const std::function<void(GameObject&, int)>& visit) {
    for (GameObject* root : World::Roots()) VisitActive(*root, 0, visit);
}

/// What a tap at that place in the world would select.
const GameObject* SelectedAt(Vec2 position) {
    const auto hit = Physics::Raycast(position, {}, 0, {"NPC", "Enemy"});
    return hit ? &hit.collider->GetObject() : nullptr;
}

}  // namespace

std::vector<GameObject*> ObjectsNamed(const std::string& name) {
    const std::string first = name.substr(0, name.find('/'));
    const std::string rest = name.substr(std::min(name.size(), first.size() + 1));
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& object, int) {
        GameObject* named = object.Name() == first ? object.FindChild(rest) : nullptr;
        if (named && named->IsActive()) found.push_back(named);
    });
    return found;
}

bool ReachesWorld(Vec2 point) {
    if (!Camera::Main() || !Camera::Main()->PixelRect().Contains(point)) return false;
    const ui::Element* cover = ui::PickAtScreen(point);
    return !cover || cover->OwnerDocument()->panelName == TutorialPanel;
}

std::optional<Vec2> TapPoint(const GameObject& object) {
    if (!Camera::Main()) return std::nullopt;
    std::optional<Vec2> shared;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const Rect bounds = collider->Bounds();
        for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}}) {
            const Vec2 position = bounds.Min() + Vec2{bounds.width * share.x, bounds.height * share.y};
            const Vec2 point = Camera::Main()->WorldToScreen(position);
            if (!collider->OverlapPoint(position) || !ReachesWorld(point)) continue;
            if (SelectedAt(position) == &collider->GetObject()) return point;
            if (!shared) shared = point;
        }
    }
    return shared;
}

std::optional<Vec2> GroundTowards(Vec2 position) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Rect view = camera->VisibleArea();
    const Vec2 nearest{Clamp(position.x, view.x + 1, view.Max().x - 1),
                       Clamp(position.y + 0.5f, view.y + 1, view.Max().y - 1)};
    const float inwards = nearest.x > view.Center().x ? -1.f : 1.f;
    for (int step = 0; step < 10; ++step) {
        for (const float lift : {0.f, 1.f, 2.f}) {
            const Vec2 spot = nearest + Vec2{inwards * step, lift};
            if (ReachesWorld(camera->WorldToScreen(spot)) && !SelectedAt(spot)) return camera->WorldToScreen(spot);
        }
    }
    return std::nullopt;
}

std::string DumpScene() {
    std::string text = "scene " + World::SceneName() + "\n";
    VisitActive([&](GameObject& object, int depth) {
        if (object.Parent() && !object.GetComponent<Collider>()) return;
        text += fmt::format("{:{}}{} ({:.1f}, {:.1f})\n", "", 2 + 2 * depth, object.Name(), object.Position().x,
                            object.Position().y);
    });
    return text;
}

}  // namespace playtest
