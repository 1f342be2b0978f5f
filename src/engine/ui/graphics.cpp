/*
 * Hands what each element shows to the base class or to the Painter: an image goes to Element,
 * while paths and world views are drawn by overriding DrawContent.
 */
#include "engine/ui/graphics.h"

#include "engine/scene/game_object.h"
#include "engine/ui/painter.h"

namespace engine::ui {

Image::Image(const Sprite* sprite, std::string_view classes) : Element(classes) {
    SetBaseType("Image");
    SetImage(sprite);
}

Stroke::Stroke(std::vector<Vec2> points, float width, std::string_view classes)
    : Element(classes), _points(std::move(points)), _width(width) {}

void Stroke::DrawContent(Painter& painter, const Rect&) {
    // Starts at 1 to pair each point with the one before: three points give two lines, a single
    // point none.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        painter.DrawLine(_points[i - 1], _points[i], _width, FlexStyle().Rgba(Prop::Color));
    }
}

void WorldView::SetTarget(GameObject* target) {
    _target = target;
}

void WorldView::ReadAttributes(Attributes& attributes) {
    // An absent attribute keeps the current value.
    center = {attributes.Float("x").value_or(center.x), attributes.Float("y").value_or(center.y)};
    halfHeight = attributes.Float("half-height").value_or(halfHeight);
}

void WorldView::DrawContent(Painter& painter, const Rect& box) {
    painter.DrawWorld(_target ? _target->Position() + center : center, halfHeight, _target.Get(), box);
}

}  // namespace engine::ui
