/*
 * Draws pseudo-random numbers from one 64-bit state, and hex text from the operating system. The
 * Value and Range functions all go through NextDouble, so each draw takes one scripted fraction
 * or, when none is left, moves the state on once.
 */
#include "engine/core/random.h"

#include <sys/random.h>

#include <stdexcept>

namespace engine {

double Random::NextDouble() {
    Random& self = *Instance;
    if (!self._scripted.empty()) {
        const double fraction = self._scripted.front();
        self._scripted.pop_front();
        return fraction;
    }
    // SplitMix64: quick, and the same on every machine.
    std::uint64_t bits = self._state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 53 bits fill a double exactly, so the result stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

float Random::Value() {
    return static_cast<float>(NextDouble());
}

float Random::Below1() {
    // Rounding to float can turn a double just under 1 into 1, so this caps it at the largest
    // float below.
    return std::min(Value(), 0x1.fffffep-1f);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const std::int64_t count = std::int64_t{high} - low;
    // A scripted 1 would land on high: for Range(0, 6) it gives 6, which is cut to 5.
    return static_cast<int>(low + std::min(static_cast<std::int64_t>(NextDouble() * count), count - 1));
}

void Random::Script(std::initializer_list<double> fractions) {
    Instance->_scripted = fractions;
}

std::string SecureRandomHex(int length) {
    std::string text(length, '\0');
    for (char& digit : text) {
        if (getrandom(&digit, 1, 0) != 1) throw std::runtime_error("The system has no secure random source");
        // 256 is a multiple of 16, so the low four bits are as even as the byte.
        digit = "0123456789abcdef"[digit & 15];
    }
    return text;
}

}  // namespace engine
