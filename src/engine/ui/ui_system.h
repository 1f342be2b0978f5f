#pragma once

#include "engine/input/input.h"
#include "engine/ui/document.h"
#include "engine/ui/pointer_router.h"

namespace engine {
class Resources;
}

namespace engine::ui {

class Painter;
class TextField;

/// Runs all documents: hands them the input, moves their time on, lays them out and draws them.
class UISystem : public IOverlay {
public:
    /// Teaches `resources` layouts, style sheets and the `UIDocument` component.
    explicit UISystem(Resources& resources);
    ~UISystem() override;

    static UISystem* Find() { return static_cast<UISystem*>(Instance); }
    /// Throws when there is none.
    static UISystem& Get();

    void Update() override;
    void Draw(Canvas& canvas) override;
    void HandleInput(const InputEvent& event) override;

    /// Screen pixels to the design pixel.
    float Scale() const;
    Vec2 PanelSize() const;
    const StyleSheet& Theme();
    const std::vector<Document*>& Documents() const { return _documents; }
    Element* Pick(Vec2 panelPoint);
    bool IsPointerPressed() const { return _pointer.IsPressed(); }
    void SetFocus(TextField* field);
    TextField* Focused() const;

private:
    friend class Document;
    friend class Element;
    friend class Styler;

    struct ScheduledAction {
        Handle<Element> owner;
        double due;
        std::function<void()> action;
    };

    void Animate(Element& element);
    void HandleKey(const InputEvent& event);
    void RunScheduled();
    void RefreshBindings();
    void RefreshDocuments();

    std::vector<Document*> _documents;
    const StyleSheet* _theme = nullptr;
    PointerRouter _pointer;
    Handle<Element> _focus;
    std::unique_ptr<Painter> _painter;

    double _time = 0;
    std::vector<ScheduledAction> _scheduled;
    std::vector<Handle<Element>> _animating;
    std::vector<Handle<Element>> _ticking;
    std::vector<Handle<Element>> _bound;
    std::vector<Handle<Element>> _moved;
    /// Elements taken out of a tree in this frame and in the last, kept so that plain pointers to them stay good.
    std::vector<Ref<>> _removed;
    std::vector<Ref<>> _removedEarlier;
};

}  // namespace engine::ui
