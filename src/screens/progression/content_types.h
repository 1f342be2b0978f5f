#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

void RegisterProgressionScreenTypes(engine::ContentTypes& types);

}  // namespace game
