/*
 * Keeps the list of enabled renderers, draws them in order, and builds the view that maps the
 * world to a canvas. Enabling appends to the list, so its order is what the stable sort falls back
 * on when sorting orders are equal.
 */
#include "engine/render/renderer.h"

#include "engine/render/canvas.h"

namespace engine {
namespace {

std::vector<Renderer*> enabledRenderers;

// An object counts as under itself. The walk ends at null when the ancestor is not met.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object != nullptr;
}

}  // namespace

View View::Of(Vec2 center, float halfHeight, const Rect& area) {
    // With 5 units above and below the centre and an area 720 high, this is 720 / 10 = 72 pixels
    // to the unit. `halfHeight` must not be zero.
    const float scale = area.height / (2 * halfHeight);
    // On whole pixels, scenery does not shimmer as the view moves.
    const Vec2 origin{std::floor(area.Center().x - center.x * scale), std::floor(area.Center().y + center.y * scale)};
    const Affine toCanvas{{scale, 0}, {0, -scale}, origin};
    return {toCanvas, scale, toCanvas.Inverse().Bounds(area)};
}

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
    fields("color", color);
}

void Renderer::OnEnable() {
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(enabledRenderers, this);
}

void Renderer::DrawAll(Canvas& canvas, const View& view, const GameObject* under) {
    // Filtering and sorting work on a copy, so the shared list keeps its order of enabling.
    std::vector<Renderer*> order = enabledRenderers;
    if (under) std::erase_if(order, [under](const Renderer* r) { return !IsUnder(&r->GetObject(), under); });
    std::ranges::stable_sort(order, {}, &Renderer::sortingOrder);
    for (Renderer* renderer : order) {
        if (renderer->color.a > 0) renderer->Draw(canvas, view);
    }
}

}  // namespace engine
