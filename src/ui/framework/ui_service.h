#pragma once

#include <map>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "engine/scene/game_object.h"
#include "ports/view_layers.h"
#include "ports/window_service.h"
#include "ui/framework/window_base.h"

namespace game {

/// Keeps at most one view open on each layer. A view is made on first use from its template under "Prefabs/Views", and
/// then lasts for the whole run. It also stands for the windows of `UIControllerBase` before the rules.
class UIService : public engine::Service,
                  public engine::Published<UIService>,
                  public IViewLayers,
                  public IWindowService {
public:
    using engine::Published<UIService>::Instance;

    /// Opens the view in place of its layer's, or closes it when it is the one open.
    template <class T>
    T& ChangeWindow() {
        T* view = RootCanvas().GetComponentInChildren<T>(true);
        if (!view)
            view = &MakeView([](engine::GameObject& top) {
                        return top.GetComponent<T>() != nullptr;
                    }).template RequireComponent<T>();
        Toggle(*view);
        return *view;
    }

    void ShowWindowAsync(IWindowBase& window);
    /// Hides whatever the window's layer shows.
    void Hide(const IWindowBase& window);
    bool IsAnyShown() const override;
    void CloseAllWindows() override;

private:
    engine::GameObject& RootCanvas();
    engine::GameObject& MakeView(bool (*isWanted)(engine::GameObject& top));
    void Toggle(IWindowBase& window);

    std::map<EWindowLayer, engine::Handle<IWindowBase>> _mapWindow;
    engine::Handle<engine::GameObject> _rootCanvas;
};

}  // namespace game
