#include "screens/progression/content_types.h"

namespace game {

void RegisterProgressionScreenTypes([[maybe_unused]] engine::ContentTypes& types) {}

}  // namespace game
