#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterFoundationTypes(engine::ContentTypes& types);

}  // namespace game
