#pragma once

#include <string>
#include <vector>

#include "soundgen/synth.h"

namespace soundgen {

/// What would be heard as a fault: clipping, an offset, a click where an effect starts or ends, or one where a loop
/// joins its start. Empty when there is none.
std::vector<std::string> FindFaults(const Samples& samples, bool loops);

}  // namespace soundgen
