#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace game {

/// The name over a character, on two labels: the text and its shadow. The hero's own rises over the name of a character
/// or a portal that it would cover, which the player is there to read.
class Nickname : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    bool isPlayer = true;

private:
    void Start() override;
    void LateUpdate() override;

    engine::Handle<engine::WorldText> _text1, _text2;
    /// The names on plates in the scene, looked for anew now and then, since scenes change and names come and go.
    std::vector<engine::Handle<engine::WorldText>> _plates;
    int _framesToLook = 0;
    engine::Vec2 _restingPlace;
    std::string _name;
};

}  // namespace game
