#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterEconomyTypes(engine::ContentTypes& types);

}  // namespace game
