#pragma once

#include "engine/ui/document.h"

// The panel is the space that all documents share: design pixels from the top left, y down. It is 1920 x 1080, made
// wider or taller to fit the window's shape. Screen points are window pixels from the lower left.
namespace engine::ui {

Vec2 PanelSize();
Vec2 ScreenToPanel(Vec2 screenPoint);
Vec2 PanelToScreen(Vec2 panelPoint);
/// Through the main camera; the panel's centre when there is none.
Vec2 WorldToPanel(Vec2 worldPoint);
/// The part of the screen that nothing hides, in screen pixels. On a desktop that is all of it.
Rect SafeArea();

/// The topmost element that takes the pointer at a screen point, or null when a tap there reaches the world.
/// Its `OwnerDocument()->panelName` tells which panel was hit.
Element* PickAtScreen(Vec2 screenPoint);
bool IsPointerPressed();
/// All documents, inactive ones too, from the lowest to the topmost.
const std::vector<Document*>& Documents();

}  // namespace engine::ui
