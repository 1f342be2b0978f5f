/*
 * Fits a camera's viewport to the screen whenever the screen's size changes. One fitter can widen
 * or heighten the picture within limits before bars fill the rest, the other holds a fixed ratio.
 */
#include "foundation/components/camera_fitters.h"

#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace game {

namespace {

/// The screen's aspect ratio, if its size differs from `fitted`, which it then becomes.
std::optional<float> NewAspect(engine::Vec2& fitted) {
    const engine::Vec2 size = engine::Runtime::Instance->ScreenSize();
    // A screen without an area is ignored, which also keeps the division below from dividing by
    // zero.
    if (size == fitted || size.x <= 0 || size.y <= 0) return {};
    fitted = size;
    return size.x / size.y;
}

/// The centred viewport for a screen that many times as wide as the picture.
engine::Rect Letterbox(float ratio) {
    // For a ratio of 1.25 the picture takes 0.8 of the width, with bars of 0.1 at each side. For
    // 0.8 it takes 0.8 of the height.
    return ratio >= 1 ? engine::Rect{(1 - 1 / ratio) / 2, 0, 1 / ratio, 1} : engine::Rect{0, (1 - ratio) / 2, 1, ratio};
}

float Ratio(int width, int height) {
    return static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace

void CameraScaler::Describe(engine::Fields& fields) {
    fields("targetWidth", targetWidth);
    fields("targetHeight", targetHeight);
    fields("dynamicMaxWidth", dynamicMaxWidth);
    fields("dynamicMaxHeight", dynamicMaxHeight);
    fields("useDynamicWidth", useDynamicWidth);
    fields("useDynamicHeight", useDynamicHeight);
}

void CameraScaler::Awake() {
    // Kept because Update overwrites the camera's size and must start from the same value each
    // time.
    _orthoSize = RequireComponent<engine::Camera>().orthographicSize;
}

void CameraScaler::Update() {
    const auto screen = NewAspect(_fittedSize);
    // Changed target fields therefore take effect only at the next change of size.
    if (!screen) return;
    float design = Ratio(targetWidth, targetHeight);
    // With the default sizes the limit is 2560 / 1080, about 2.37, so a screen of 2.22 is filled
    // without bars.
    if (useDynamicWidth) design = std::max(design, std::min(*screen, Ratio(dynamicMaxWidth, targetHeight)));

    float shown = design;
    if (useDynamicHeight && *screen < design) shown = std::max(*screen, Ratio(targetWidth, dynamicMaxHeight));
    auto& camera = RequireComponent<engine::Camera>();
    camera.viewport = Letterbox(*screen / shown);
    // On a 4:3 screen with dynamic height, shown is 1.33 and design 1.78. The size grows by a
    // third, which keeps the visible width of the world.
    camera.orthographicSize = _orthoSize / (shown / design);
}

void CameraResolution::Update() {
    if (const auto screen = NewAspect(_fittedSize)) {
        RequireComponent<engine::Camera>().viewport = Letterbox(*screen / Ratio(16, 9));
    }
}

}  // namespace game
