/*
 * Keeps the tree of scene objects with their placement, activity and components. An object is
 * owned by its holder's _children; _parent is the same holder, but null under a hidden root, so
 * that transforms and upward searches end at the top objects. Changes of activity or place go
 * through RefreshActive, which settles the flags of the subtree before any callback runs. Destroy
 * only marks the object and queues it with the World.
 */
#include "engine/scene/game_object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& holder = parent ? *parent : *World::Instance->_scene;
    GameObject& object = holder.AddChild(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    object.RefreshActive();
    return object;
}

void GameObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    Physics::Instance->TagsChanged();
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void GameObject::RefreshActive() {
    // The callbacks run from this separate list, so they may add components or children without
    // upsetting a loop over the tree.
    std::vector<Handle<Component>> affected;
    UpdateActiveFlags(affected);
    Component::RefreshAll(affected);
}

void GameObject::UpdateActiveFlags(std::vector<Handle<Component>>& affected) {
    const bool active = _activeSelf && _holder && _holder->_active;
    // Descendants depend on this flag, so if it has not changed, theirs have not either and the
    // walk can stop.
    if (std::exchange(_active, active) == active) return;
    if (!active) StopAllRoutines();
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

void GameObject::Destroy(float delaySeconds) {
    if (delaySeconds > 0) {
        Tween::Delay(this, delaySeconds, [this] { Destroy(); });
    } else if (_holder && !std::exchange(_doomed, true)) {
        World::Instance->_doomed.emplace_back(this);
    }
}

void GameObject::KeepAcrossScenes() {
    MoveUnder(*World::Instance->_lasting, true);
}

void GameObject::SetPosition(Vec2 position) {
    _position = _parent ? _parent->WorldTransform().Inverse() * position : position;
}

Affine GameObject::WorldTransform() const {
    const Affine local = Affine::From(_position, _rotation, _scale);
    return _parent ? _parent->WorldTransform() * local : local;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    MoveUnder(parent ? *parent : *World::Instance->_scene, keepWorldPlacement);
}

void GameObject::MoveUnder(GameObject& parent, bool keepWorldPlacement) {
    if (&parent == _holder) return;
    for (const GameObject* above = &parent; above; above = above->_holder) {
        if (above == this) throw std::logic_error(_name + " cannot become its own descendant");
    }
    // Must be taken before Detach, which clears _parent and with it the way to the world.
    const Affine world = WorldTransform();
    parent.AddChild(Detach());
    if (keepWorldPlacement) {
        const Affine local = _parent ? _parent->WorldTransform().Inverse() * world : world;
        // Lengths lose the sign, so a mirroring is put on x. A scale of (2, -1) comes back as (-2,
        // 1) turned by 180 degrees, which looks the same.
        const float mirror = local.Determinant() < 0 ? -1.f : 1.f;
        _position = local.origin;
        _scale = {local.xAxis.Length() * mirror, local.yAxis.Length()};
        _rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / DegreesToRadians;
    }
    RefreshActive();
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->_holder = this;
    child->_parent = _isRoot ? nullptr : this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!_holder) throw std::logic_error(_name + " is a template, not an object of the scene");
    auto& siblings = _holder->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // Ownership is moved out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    _holder = _parent = nullptr;
    return self;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Fist" splits into "Arm" and "Fist"; for a last step the minimum keeps the start within
    // the path and leaves the rest empty.
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    if (step == ".") return FindChild(rest);
    // Goes by the holder, not the parent, so that a top object can reach its siblings too.
    if (step == "..") return _holder ? _holder->FindChild(rest) : nullptr;
    auto child = std::ranges::find_if(_children, [&](const auto& c) { return c->_key == step; });
    if (child == _children.end())
        child = std::ranges::find_if(_children, [&](const auto& c) { return c->_name == step; });
    return child == _children.end() ? nullptr : (*child)->FindChild(rest);
}

// Takes ownership and sets the object first, since Install may already use it. Awake and OnEnable
// follow only if the object is active.
void GameObject::Adopt(Component* component) {
    _components.emplace_back(component)->_object = this;
    Guarded([component] { component->Install(); });
    Component::RefreshAll({component});
}

// When collecting, the answer is null throughout, so that no match ends the walk early.
void* GameObject::Search(Cast cast, Reach reach, std::vector<void*>* all) const {
    for (const auto& component : _components) {
        void* match = cast(component.get());
        if (match && !all) return match;
        if (match) all->push_back(match);
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Ancestors) return _parent ? _parent->Search(cast, reach, all) : nullptr;
    for (const auto& child : _children) {
        // Tests the child's own switch, not IsActive, so a search that starts on an inactive
        // object still finds its switched-on children.
        if (reach == Reach::ActiveDescendants && !child->_activeSelf) continue;
        if (void* match = child->Search(cast, reach, all)) return match;
    }
    return nullptr;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    throw std::logic_error(fmt::format("The object \"{}\" has no {}", _name, name ? name.get() : type.name()));
}

}  // namespace engine
