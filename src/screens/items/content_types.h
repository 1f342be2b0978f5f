#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterItemScreenTypes(engine::ContentTypes& types);

}  // namespace game
