#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace soak {

/// The seeds of this run, one for each round of a test: HEARTHWARD_ROUNDS of them (default 1), counting up from
/// HEARTHWARD_SEED (default 1). A round depends on nothing but its seed.
std::vector<int> Seeds();

/// The tests' own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _source(seed) {}

    int Below(std::size_t count) { return static_cast<int>(_source() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    const auto& Among(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }

private:
    std::mt19937_64 _source;
};

}  // namespace soak
