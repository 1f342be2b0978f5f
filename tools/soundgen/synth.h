#pragma once

#include <vector>

#include "soundgen/score.h"

namespace soundgen {

constexpr int SampleRate = 22050;

/// Mono sound at SampleRate, from -1 to 1.
using Samples = std::vector<double>;

/// Plays a score. In a loop, whatever rings past the end is heard at the start, so that it repeats without a seam.
Samples Render(const Score& score);

}  // namespace soundgen
