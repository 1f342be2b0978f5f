#pragma once

namespace engine {

class Resources;

/// Makes the engine's own assets, components and kinds of file known to content.
void RegisterEngineTypes(Resources& resources);

}  // namespace engine
