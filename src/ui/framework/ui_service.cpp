/*
 * Records the latest view of each layer in _mapWindow and hides it before the next one shows.
 * ChangeWindow finds or makes a view under the root canvas and hands it to Toggle, which either
 * hides it or shows it through ShowWindowAsync. New views become children of a canvas that is kept
 * across scenes.
 */
#include "ui/framework/ui_service.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

void UIService::ShowWindowAsync(IWindowBase& window) {
    Hide(window);
    _mapWindow[window.Layer()] = &window;
    window.Show();
}

// The argument only selects the layer: what gets hidden is the view recorded there, which may be
// another one.
void UIService::Hide(const IWindowBase& window) {
    IWindowBase* current = _mapWindow[window.Layer()].Get();
    if (!current || !current->IsShow()) return;
    if (window.Layer() == EWindowLayer::Common) UIControllerBase::CloseAllWindows();
    current->Hide();
}

bool UIService::IsAnyShown() const {
    return std::ranges::any_of(_mapWindow, [](const auto& entry) { return entry.second && entry.second->IsShow(); });
}

void UIService::CloseAllWindows() {
    UIControllerBase::CloseAllWindows();
}

void UIService::Toggle(IWindowBase& window) {
    // Hide leaves its entry in the map, so a closed view can still be the recorded one; IsShow
    // tells the two cases apart.
    if (_mapWindow[window.Layer()] == &window && window.IsShow()) {
        Hide(window);
    } else {
        ShowWindowAsync(window);
    }
}

engine::GameObject& UIService::RootCanvas() {
    if (!_rootCanvas) {
        _rootCanvas = &engine::GameObject::Create("Canvas");
        _rootCanvas->KeepAcrossScenes();
    }
    return *_rootCanvas;
}

engine::GameObject& UIService::MakeView(bool (*isWanted)(engine::GameObject& top)) {
    for (auto* prefab : engine::Resources::LoadAll<engine::Prefab>("Prefabs/Views")) {
        if (isWanted(prefab->Peek())) return prefab->Instantiate(&RootCanvas());
    }
    throw engine::ContentError("Prefabs/Views: no template holds the view that was asked for");
}

}  // namespace game
