#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterWorldTypes(engine::ContentTypes& types);

}  // namespace game
