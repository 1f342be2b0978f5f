#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterHeroTypes(engine::ContentTypes& types);

}  // namespace game
