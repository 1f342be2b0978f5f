/*
 * Maintains the element tree, its searches and change events, and enters elements in the UI
 * system's lists for timers, ticking and data binding. Parents hold children by shared pointer,
 * while the link back up is a plain pointer. InsertOwn and RemoveFromParent keep the two in step,
 * then invalidate the layout and call OnChildrenChanged.
 */
#include "engine/ui/element.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/ui/element_registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/style_values.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Query ByClass(std::string_view styleClass) {
    Query query;
    query.styleClass = styleClass;
    return query;
}

Query ByKey(std::string_view key, std::string_view name) {
    Query query(name);
    query.key = key;
    return query;
}

Ref<> Instantiate(std::string_view layoutPath) {
    auto root = std::make_shared<Element>();
    root->Load(layoutPath);
    return root;
}

Element::Element(std::string_view classes) {
    AddClasses(classes);
}

Element::~Element() {
    EndLifetime();
    // A child may outlive its parent through another Ref, and must not keep a pointer to the
    // destroyed element.
    for (const Ref<>& child : _children) child->_parent = nullptr;
}

Element* Element::SetName(std::string_view name) {
    if (const Atom atom = Intern(name); std::exchange(_name, atom) != atom) InvalidateStyle(true);
    return this;
}

std::string Element::Data(std::string_view attribute) const {
    for (const auto& [name, value] : _data) {
        if (name == attribute) return value;
    }
    return {};
}

Document* Element::OwnerDocument() const {
    auto* root = const_cast<Element*>(this);
    while (root->_parent) root = root->_parent;
    // Null when the topmost element is not a Document, as in a tree that is not attached to one.
    return dynamic_cast<Document*>(root);
}

bool Element::Contains(const Element* other) const {
    while (other && other != this) other = other->_parent;
    return other != nullptr;
}

void Element::InsertOwn(std::size_t index, Element* child) {
    // Contains is also true for the element itself, so this refuses both self-insertion and an
    // ancestor, either of which would close a cycle.
    if (!child || child->Contains(this)) throw UIError("'" + Name() + "' cannot take nothing or itself as a child");
    // Taken before the removal, which drops the old parent's share. The child must already be
    // owned by a shared_ptr, or shared_from_this throws.
    Ref<> shared = child->shared_from_this();
    child->RemoveFromParent();
    // The index counts after the child has left its old place: in A B C, inserting A at 1 gives B
    // A C, and at 3 it is capped to 2 and gives B C A.
    _children.insert(_children.begin() + std::min(index, _children.size()), std::move(shared));
    child->_parent = this;
    child->InvalidateStyle(true);
    InvalidateLayout();
    OnChildrenChanged();
}

void Element::RemoveFromParent() {
    if (!_parent) return;
    // Keeps the element alive to the end of this method, even when there is no UI system to hold
    // it.
    const Ref<> self = shared_from_this();
    if (UISystem* system = UISystem::Find()) system->_removed.push_back(self);
    Element* parent = std::exchange(_parent, nullptr);
    std::erase(parent->_children, self);
    parent->InvalidateLayout();
    parent->OnChildrenChanged();
}

void Element::Clear() {
    while (!Children().empty()) Children().back()->RemoveFromParent();
}

void Element::Load(std::string_view layoutPath) {
    Resources::Require<Layout>(layoutPath).Build(*this);
}

Element* Element::AddLayout(std::string_view layoutPath) {
    // The temporary Ref is the copy's owner until Append has taken a share; it lasts to the end of
    // the statement.
    return Append(Instantiate(layoutPath));
}

// Walks depth first, testing a child before its descendants and never the element itself. Without
// a list it stops at the first match.
Element* Element::Search(const Query& query, bool (*isType)(const Element&), std::vector<Element*>* all) const {
    for (const Ref<>& child : _children) {
        if ((query.name.empty() || child->Name() == query.name) && (query.key.empty() || child->_key == query.key) &&
            (query.styleClass.empty() || child->HasClass(query.styleClass)) && isType(*child)) {
            if (!all) return child.get();
            all->push_back(child.get());
        }
        // When a list is being filled this call returns null every time, so the walk covers the
        // whole subtree.
        if (Element* found = child->Search(query, isType, all)) return found;
    }
    return nullptr;
}

void Element::ThrowMissing(const Query& query, const std::type_info& type) const {
    // Climbs to the nearest element that records a layout path, so that the message can name the
    // layout; if none does, that part is left out.
    const Element* source = this;
    while (!source->_layoutPath && source->_parent) source = source->_parent;
    std::string message = source->_layoutPath ? TextOf(source->_layoutPath) + ".xml: no " : "no ";
    const Atom typeName = ElementTypeName(type);
    message += typeName ? TextOf(typeName) : "element of the wanted type";
    if (!query.name.empty()) message += " named '" + std::string(query.name) + "'";
    if (!query.styleClass.empty()) message += " with the class '" + std::string(query.styleClass) + "'";
    if (!query.key.empty()) message += " with the key '" + std::string(query.key) + "'";
    if (_name) message += " within '" + Name() + "'";
    throw UIError(message);
}

Element::ListenerSet& Element::Listeners() {
    // Made at the first subscription, so elements without handlers carry only a null pointer. Code
    // that merely raises events has to test for it.
    if (!_listeners) _listeners = std::make_unique<ListenerSet>();
    return *_listeners;
}

void Element::Unsubscribe(const Object* owner) {
    if (!_listeners) return;
    for (auto& event : _listeners->pointer) event.Unsubscribe(owner);
    _listeners->change.Unsubscribe(owner);
    _listeners->geometry.Unsubscribe(owner);
    _listeners->transitionEnd.Unsubscribe(owner);
}

void Element::RaiseChange() {
    ChangeEvent event;
    event.target = this;
    // The target stays the same while current climbs to the root. The parent is read after the
    // handlers have run, so one that removes the element ends the climb there.
    for (Element* element = this; element && !event.stopped; element = element->_parent) {
        event.current = element;
        if (element->_listeners) element->_listeners->change.Raise(event);
    }
}

void Element::CapturePointer() {
    UISystem::Get()._pointer.Capture(*this);
}

void Element::Schedule(int milliseconds, std::function<void()> action) {
    UISystem& system = UISystem::Get();
    // Dividing by 1000.0 keeps fractions of a second: 250 becomes 0.25, where whole-number
    // division would give 0.
    system._scheduled.push_back({this, system._time + milliseconds / 1000.0, std::move(action)});
}

void Element::SetDataSource(DataSource source) {
    // Only the first source registers the element, so replacing a source does not enter it twice.
    if (!_dataSource) UISystem::Get()._bound.emplace_back(this);
    _dataSource = std::make_unique<DataSource>(std::move(source));
}

void Element::StartTicking() {
    auto& ticking = UISystem::Get()._ticking;
    // Calling this while already ticking changes nothing; the check keeps the element to one
    // entry.
    if (std::ranges::none_of(ticking, [this](const auto& element) { return element.Get() == this; })) {
        ticking.emplace_back(this);
    }
}

}  // namespace engine::ui
