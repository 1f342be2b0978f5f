#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterProgressionTypes(engine::ContentTypes& types);

}  // namespace game
