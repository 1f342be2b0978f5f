#include "foundation/components/nickname.h"

#include "engine/render/world_text.h"

namespace game {

void Nickname::Describe(engine::Fields& fields) {
    fields.Required("text1", _text1);
    fields("text2", _text2);
}

void Nickname::SetName(std::string name) {
    _name = std::move(name);
    for (const auto& label : {_text1, _text2}) {
        if (label) label->text = _name;
    }
}

}  // namespace game
