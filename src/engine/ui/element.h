#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/ui/attributes.h"
#include "engine/ui/element_events.h"
#include "engine/ui/flex_layout.h"
#include "engine/ui/style_properties.h"
#include "engine/ui/style_sheet.h"

namespace engine::ui {

class Document;
class Painter;

/// Shared ownership of an element, for one that must outlive its place in the tree.
template <class T = Element>
using Ref = std::shared_ptr<T>;

/// What a query asks for. A plain text is a name; an empty field matches anything.
struct Query {
    Query() = default;
    Query(const char* elementName) : name(elementName) {}
    Query(std::string_view elementName) : name(elementName) {}
    Query(const std::string& elementName) : name(elementName) {}

    std::string_view name;
    std::string_view styleClass;
    std::string_view key;
};
Query ByClass(std::string_view styleClass);
Query ByKey(std::string_view key, std::string_view name = {});

/// The texts that labels with a `bind` attribute show, by path.
using DataSource = std::map<std::string, std::function<std::string()>, std::less<>>;

/// A node of a screen: a styled flexbox that takes pointer events. A parent owns its children; a removed element lives
/// until the next frame. Setting anything to the value that it already has costs next to nothing.
class Element : public Object, public FlexNode, public std::enable_shared_from_this<Element> {
public:
    /// `classes` is a list separated by spaces, here and in every constructor.
    explicit Element(std::string_view classes = {});
    ~Element() override;

    // Identity

    const std::string& Name() const { return TextOf(_name); }
    Element* SetName(std::string_view name);
    /// The view-data key, which tells apart elements that share a name.
    const std::string& Key() const { return _key; }
    void SetKey(std::string_view key) { _key = key; }
    /// A `data-...` attribute of the layout, by its full name; empty when absent.
    std::string Data(std::string_view attribute) const;
    /// The text that the element itself shows, without tags.
    virtual std::string ShownText() const { return {}; }

    std::any userData;

    // Tree. A container such as a scroll view keeps the children in its `Content`.

    Element* Parent() const { return _parent; }
    const std::vector<Ref<>>& Children() { return Content()->_children; }
    /// The direct children, a container's own parts included.
    const std::vector<Ref<>>& OwnChildren() const { return _children; }
    virtual Element* Content() { return this; }
    Document* OwnerDocument() const;
    /// True for the element itself, too.
    bool Contains(const Element* other) const;

    /// Makes a new last child: `Add<Label>("Text", "classes")`.
    template <class T = Element, class... Args>
    T* Add(Args&&... args) {
        return Append(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Makes `child` the last child, taking it from its present parent.
    template <class T>
    T* Append(const Ref<T>& child) {
        return Append(child.get());
    }
    template <class T>
    T* Append(T* child) {
        Insert(Children().size(), child);
        return child;
    }
    void Insert(std::size_t index, Element* child) { Content()->InsertOwn(index, child); }
    void RemoveFromParent();
    void Clear();

    /// Adds a layout's children, style sheets and root attributes to this element.
    void Load(std::string_view layoutPath);
    /// Makes a new last child that is a copy of the layout.
    Element* AddLayout(std::string_view layoutPath);
    void AddStyleSheet(std::string_view path);
    /// Overridden by element types that have attributes of their own. Runs before the tag's children are added.
    virtual void ReadAttributes(Attributes&) {}

    // Queries, over the descendants in document order

    /// The first match, or null: `Q("Name")`, `Q<Label>(ByClass("quantity"))`, `Q<ScrollView>()`.
    template <class T = Element>
    T* Q(const Query& query = {}) const {
        return static_cast<T*>(Search(query, &Is<T>, nullptr));
    }
    /// Like `Q`, but a miss throws UIError, naming the layout and the element.
    template <class T = Element>
    T* Require(const Query& query = {}) const {
        if (T* found = Q<T>(query)) return found;
        ThrowMissing(query, typeid(T));
    }
    template <class T = Element>
    std::vector<T*> QAll(const Query& query = {}) const {
        std::vector<Element*> found;
        Search(query, &Is<T>, &found);
        std::vector<T*> typed;
        for (Element* element : found) typed.push_back(static_cast<T*>(element));
        return typed;
    }
    template <class T>
    T* Ancestor() const {
        Element* ancestor = _parent;
        while (ancestor && !Is<T>(*ancestor)) ancestor = ancestor->_parent;
        return static_cast<T*>(ancestor);
    }

    // Classes and states

    const std::vector<Atom>& Classes() const { return _classes; }
    bool HasClass(std::string_view name) const;
    void AddClass(std::string_view name) { EnableClass(name, true); }
    void RemoveClass(std::string_view name) { EnableClass(name, false); }
    void EnableClass(std::string_view name, bool enabled);
    void AddClasses(std::string_view names);
    void ClearClasses();
    /// Takes the class off and puts it back so that its transitions play again.
    void ReplayClass(std::string_view name);

    /// A disabled element and all within it match `:disabled` and get no pointer events, but still stop them.
    void SetEnabled(bool enabled) { SetState(State::Disabled, !enabled); }
    bool IsEnabledSelf() const { return !HasState(State::Disabled); }
    bool IsEnabled() const { return IsEnabledSelf() && (!_parent || _parent->IsEnabled()); }
    bool HasState(State state) const { return (_states & static_cast<std::uint8_t>(state)) != 0; }
    void SetState(State state, bool on);

    // Inline style, which wins over every sheet

    /// `SetStyle(Prop::Width, Percent(40))`, `SetStyle(Prop::Left, Px(12))`.
    void SetStyle(Prop prop, StyleValue value);
    void SetStyle(Prop prop, Keyword keyword) { SetStyle(prop, StyleValue::Of(keyword)); }
    void SetStyle(Prop prop, const Color& color);
    /// Declarations as in a sheet: "flex-grow: 1; color: var(--gold)".
    void SetStyle(std::string_view declarations);
    void ClearStyle(Prop prop);

    /// Without display an element takes no space; without visibility it keeps its place.
    void SetDisplay(bool displayed) { SetStyle(Prop::Display, displayed ? Keyword::Flex : Keyword::None); }
    void SetVisible(bool visible) { SetStyle(Prop::Visibility, visible ? Keyword::Visible : Keyword::Hidden); }
    void SetOpacity(float opacity) { SetStyle(Prop::Opacity, Px(opacity)); }
    void SetWidthPercent(float percent) { SetStyle(Prop::Width, Percent(percent)); }
    void SetTranslate(Vec2 offset);
    /// False lets the pointer through the element and all within it.
    void SetPickable(bool pickable) { SetStyle(Prop::PointerEvents, pickable ? Keyword::All : Keyword::None); }
    /// The background drawing. Null goes back to what the sheets say.
    void SetImage(const Sprite* sprite) { _image = sprite; }
    const Sprite* GetImage() const { return _image; }

    // What came of style and layout. These bring both up to date first.

    /// The element's own display, whatever its ancestors'.
    bool IsDisplayed();
    /// Whether it is drawn: in an active document, displayed like all its ancestors, visible and not transparent.
    bool IsShown();
    const ComputedStyle& ResolvedStyle();
    /// The laid-out size; zero while it, or an ancestor, is not displayed.
    Vec2 Size();
    /// Its bounds in panel units, y down, after every transform; empty like `Size`.
    Rect WorldRect();

    // Events. A handler is a lambda or a method of the owner, with or without the event's argument; it ends with its
    // owner: `OnClick(this, &Shop::Buy)`, `OnPointerDown(this, [](PointerEvent& event) {...})`. Registering a method
    // again does not double it.

    template <class Owner, class Handler>
    void On(PointerAction action, Owner* owner, Handler handler) {
        Listen(Listeners().pointer[static_cast<std::size_t>(action)], owner, std::move(handler));
    }
    void OnClick(auto* owner, auto handler) { On(PointerAction::Click, owner, std::move(handler)); }
    void OnPointerDown(auto* owner, auto handler) { On(PointerAction::Down, owner, std::move(handler)); }
    void OnPointerUp(auto* owner, auto handler) { On(PointerAction::Up, owner, std::move(handler)); }
    void OnPointerMove(auto* owner, auto handler) { On(PointerAction::Move, owner, std::move(handler)); }
    void OnPointerLeave(auto* owner, auto handler) { On(PointerAction::Leave, owner, std::move(handler)); }
    /// The value of this control, or of one within, has changed.
    void OnChange(auto* owner, auto handler) { Listen(Listeners().change, owner, std::move(handler)); }
    /// Layout has moved or resized the element, or given it its first size.
    void OnGeometryChanged(auto* owner, auto handler) { Listen(Listeners().geometry, owner, std::move(handler)); }
    /// A transition of this element has ended; the argument names the property.
    void OnTransitionEnd(auto* owner, auto handler) {
        ResolvedStyle();  // Gives the next change something to start from, even if the element was never shown.
        Listen(Listeners().transitionEnd, owner, std::move(handler));
    }
    /// Drops all of the owner's handlers on this element.
    void Unsubscribe(const Object* owner);

    /// Until the pointer is released, sends its events here wherever it is, and cancels the click.
    void CapturePointer();
    /// Runs `action` after so many milliseconds of real time (0: in the next frame), unless the element is gone.
    void Schedule(int milliseconds, std::function<void()> action);
    /// While the element is shown, the labels within it that have `bind="Path"` follow the source.
    void SetDataSource(DataSource source);

protected:
    /// For built-in types, so that a selector such as `Label` also matches what derives from them.
    void SetBaseType(std::string_view type) { _baseType = Intern(type); }
    /// Makes a part of the element itself, outside its `Content`.
    template <class T = Element, class... Args>
    T* AddPart(Args&&... args) {
        const auto part = std::make_shared<T>(std::forward<Args>(args)...);
        InsertOwn(_children.size(), part.get());
        return part.get();
    }
    void RaiseChange();
    void InvalidateLayout();
    /// The area within padding and border, from the element's own corner, as of the last pass.
    Rect InnerBox() const;
    /// Has `Tick` called every frame, until it answers false.
    void StartTicking();
    virtual bool Tick(float /*seconds*/) { return false; }
    /// Draws over the background and under the children. `box` is the `InnerBox`.
    virtual void DrawContent(Painter&, const Rect& /*box*/) {}
    virtual void OnChildrenChanged() {}
    /// The style as of the last pass.
    const ComputedStyle& FlexStyle() const final { return _style ? *_style : ComputedStyle::Initial(); }
    Axes MeasureContent(float) override { return {}; }

private:
    friend class Document;
    friend class Layout;
    friend class Painter;
    friend class PointerRouter;
    friend class Styler;
    friend class UISystem;

    struct ListenerSet {
        std::array<Event<PointerEvent&>, static_cast<std::size_t>(PointerAction::Count)> pointer;
        Event<ChangeEvent&> change;
        Event<> geometry;
        Event<std::string_view> transitionEnd;
    };

    struct RunningTransition {
        Prop prop;
        StyleValue from;
        StyleValue to;
        TransitionTiming timing;
        float elapsed = 0;
    };

    template <class T>
    static bool Is(const Element& element) {
        if constexpr (std::is_same_v<T, Element>) return true;
        return dynamic_cast<const T*>(&element) != nullptr;
    }

    template <class Owner, class Handler, class... Args>
    static void Listen(Event<Args...>& event, Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) event.Unsubscribe(owner, handler);
        event.Subscribe(owner, std::move(handler));
    }

    ListenerSet& Listeners();
    void InsertOwn(std::size_t index, Element* child);
    Element* Search(const Query& query, bool (*isType)(const Element&), std::vector<Element*>* all) const;
    [[noreturn]] void ThrowMissing(const Query& query, const std::type_info& type) const;
    void InvalidateStyle(bool rematch);
    bool IsLaidOut();
    bool HasDisplay() const { return _style && !_style->Is(Prop::Display, Keyword::None); }
    /// From the element's own space, whose origin is its top left corner, to its parent's.
    Affine LocalTransform() const;
    std::vector<FlexNode*> FlexChildren() const final;
    void OnPlaced() final;

    Element* _parent = nullptr;
    std::vector<Ref<>> _children;
    Atom _name = 0;
    Atom _baseType = 0;
    Atom _layoutPath = 0;
    std::string _key;
    Attributes::List _data;
    std::vector<Atom> _classes;
    std::uint8_t _states = 0;

    std::vector<const StyleSheet*> _sheets;
    std::vector<const StyleRule*> _matchedRules;
    std::vector<Declaration> _inline;
    std::unique_ptr<ComputedStyle> _style;  ///< Made when first needed, so that unopened windows stay small.
    std::vector<RunningTransition> _transitions;
    const Sprite* _image = nullptr;
    bool _needsMatching = true;
    bool _needsValues = true;
    bool _childNeedsStyle = false;

    std::unique_ptr<ListenerSet> _listeners;
    std::unique_ptr<DataSource> _dataSource;
};

/// A copy of a layout that is in no tree yet.
Ref<> Instantiate(std::string_view layoutPath);

/// Takes shared ownership of an element.
template <class T>
Ref<T> Share(T* element) {
    return element ? std::static_pointer_cast<T>(element->shared_from_this()) : nullptr;
}

}  // namespace engine::ui
