/*
 * Converts points between window, world and panel space and passes queries on to the one UISystem,
 * so callers need neither its scale nor the window height.
 */
#include "engine/ui/panel.h"

#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Vec2 PanelSize() {
    return UISystem::Get().PanelSize();
}

Vec2 ScreenToPanel(Vec2 screenPoint) {
    // The flip comes before the division because the height is in window pixels: at height 2160
    // and scale 2, y 160 becomes 1000.
    return Vec2{screenPoint.x, Runtime::Instance->ScreenSize().y - screenPoint.y} / UISystem::Get().Scale();
}

Vec2 PanelToScreen(Vec2 panelPoint) {
    const Vec2 pixels = panelPoint * UISystem::Get().Scale();
    return {pixels.x, Runtime::Instance->ScreenSize().y - pixels.y};
}

Vec2 WorldToPanel(Vec2 worldPoint) {
    const Camera* camera = Camera::Main();
    return camera ? ScreenToPanel(camera->WorldToScreen(worldPoint)) : PanelSize() / 2;
}

Rect SafeArea() {
    return Rect::Between({}, Runtime::Instance->ScreenSize());
}

Element* PickAtScreen(Vec2 screenPoint) {
    return UISystem::Get().Pick(ScreenToPanel(screenPoint));
}

bool IsPointerPressed() {
    return UISystem::Get().IsPointerPressed();
}

const std::vector<Document*>& Documents() {
    return UISystem::Get().Documents();
}

}  // namespace engine::ui
