#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A behaviour on a scene object. Its life, in order:
/// - `Awake`, once, when its object is first active, enabled or not, and before any `OnEnable` of its scene or
/// template;
/// - `OnEnable` and `OnDisable`, whenever it starts or stops being enabled on an active object;
/// - `Start`, once, before its first update, and after every `Awake` of its scene or template;
/// - `FixedUpdate`, `Update` and `LateUpdate` while enabled;
/// - `OnDestroy`, if it was awakened.
/// The constructor also runs for templates that are only looked at, so it must not reach outside the component.
/// Switching the object off stops the component's routines; disabling the component does not.
class Component : public Content {
public:
    Component() = default;
    Component(const Component&) = delete;

    GameObject& GetObject() const { return *_object; }
    const std::string& ObjectName() const { return _object->Name(); }
    Vec2 Position() const { return _object->Position(); }
    void SetPosition(Vec2 position) { _object->SetPosition(position); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return _object->RequireComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return _object->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

protected:
    /// For a scene's installer, and for what the others' `Awake` relies on: runs before any `Awake` of its scene or
    /// template, even on an inactive object.
    virtual void Install() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class ObjectReader;

    // A component that does not override a step is asked once and then left out of it.
    virtual void FixedUpdate() { _steps &= ~FixedStep; }
    virtual void Update() { _steps &= ~FrameStep; }
    virtual void LateUpdate() { _steps &= ~LateStep; }

    enum Step : unsigned { FixedStep = 1, FrameStep = 2, LateStep = 4 };

    /// Runs the callbacks that bring the components in line with their flags: every `Awake` first, then the rest.
    static void RefreshAll(const std::vector<Handle<Component>>& components);
    void WakeIfActive();
    void RefreshRunning();

    GameObject* _object = nullptr;
    unsigned _steps = FixedStep | FrameStep | LateStep;
    bool _enabled = true, _awake = false, _running = false, _started = false, _destroyed = false;
};

namespace detail {
GameObject& ResolveObject(const Json& json, const ReadOptions& options);
[[noreturn]] void ThrowLacksComponent(const Json& json);
}  // namespace detail

/// An object of the same scene or template, or the first such component on it, by path from the object being read:
/// "." is itself, "Arm/Fist" a descendant, "../Door" a sibling, and "/Door" starts at the top.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Json& json, Handle<T>& value, const ReadOptions& options) {
        GameObject& object = detail::ResolveObject(json, options);
        if constexpr (std::is_same_v<T, GameObject>) {
            value = &object;
        } else {
            value = object.GetComponent<T>();
            if (!value) detail::ThrowLacksComponent(json);
        }
    }
};

}  // namespace engine
