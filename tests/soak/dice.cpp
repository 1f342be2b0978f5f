/*
 * Makes a run's seeds from the environment: 3 rounds from seed 7 give 7, 8 and 9, and zero rounds
 * still give one.
 */
#include "soak/dice.h"

#include <cstdlib>
#include <numeric>

namespace soak {
namespace {

int Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : 1;
}

}  // namespace

std::vector<int> Seeds() {
    std::vector<int> seeds(std::max(1, Setting("HEARTHWARD_ROUNDS")));
    std::iota(seeds.begin(), seeds.end(), Setting("HEARTHWARD_SEED"));
    return seeds;
}

}  // namespace soak
