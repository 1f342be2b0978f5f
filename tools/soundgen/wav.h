#pragma once

#include <string>

#include "soundgen/synth.h"

namespace soundgen {

/// The bytes of a mono 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace soundgen
