#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>

#include "engine/core/published.h"

namespace engine {

/// The game's one source of chance. The runtime seeds it; game code draws through the static functions.
class Random : public Published<Random> {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1].
    static float Value();
    /// In [0, 1).
    static float Below1();
    /// In [0, 1).
    static double NextDouble();
    /// In [low, high].
    static float Range(float low, float high);
    /// In [low, high), or `low` when that is empty.
    static int Range(int low, int high);

    /// For tests: the next draws are these fractions of their range.
    static void Script(std::initializer_list<double> fractions);

private:
    std::uint64_t _state;
    std::deque<double> _scripted;
};

/// Text from the operating system's secure source: `length` lower-case hex digits.
std::string SecureRandomHex(int length);

}  // namespace engine
