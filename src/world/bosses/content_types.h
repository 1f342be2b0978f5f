#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterBossTypes(engine::ContentTypes& types);

}  // namespace game
