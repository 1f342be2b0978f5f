#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterOnlineTypes(engine::ContentTypes& types);

}  // namespace game
