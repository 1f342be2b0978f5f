#pragma once

#include <string>
#include <vector>

namespace engine {

/// Loads and validates every asset. Answers each problem once, starting with its file.
std::vector<std::string> CheckContent();

}  // namespace engine
