#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// A component that content can call by name, through a `SceneEvent`.
class ICallable {
public:
    virtual ~ICallable() = default;
    /// False for a name that it does not know.
    virtual bool Call(const std::string& name) = 0;
};

/// Calls that content wires up: `{"calls": [{"target": "Arm/Fist", "call": "Activate"}]}`. "Activate" and "Deactivate"
/// switch the object; any other name goes to its `ICallable` components.
class SceneEvent {
public:
    void Describe(engine::Fields& fields);
    void Raise() const;

private:
    struct Call {
        engine::Handle<engine::GameObject> target;
        std::string name;

        void Describe(engine::Fields& fields);
    };

    std::vector<Call> _calls;
};

}  // namespace game
