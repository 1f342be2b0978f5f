#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Animator;
class Sprite;

/// Shows a drawing with its pivot on the object. An `Animator` on the same object supplies the drawing and poses it.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;
    /// The rest pose's view box in the world.
    Rect Bounds() const;

    Sprite* sprite = nullptr;
    bool flipX = false, flipY = false;
    Color flashColor;
    float flashAmount = 0;
    /// The share of the height, from the bottom, that is shown in full; the rest is dimmed.
    float fill = 1;

private:
    friend class Animator;
    Affine SvgToWorld() const;

    Handle<Animator> _animator;
};

/// A drawing repeated sideways without end, as one layer of a scene's background.
class Backdrop : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;

    Sprite* sprite = nullptr;
};

}  // namespace engine
