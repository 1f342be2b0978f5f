#pragma once

namespace engine {
class ContentTypes;
}

namespace game {

/// The components of the HUD and the common windows, and the custom elements of their layouts.
void RegisterUiTypes(engine::ContentTypes& types);

}  // namespace game
