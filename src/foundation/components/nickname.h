#pragma once

#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace game {

/// The name over a character, on two labels: the text and its shadow.
class Nickname : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    bool isPlayer = true;

private:
    engine::Handle<engine::WorldText> _text1, _text2;
    std::string _name;
};

}  // namespace game
