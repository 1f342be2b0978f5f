/*
 * Builds a whole WAV file in memory: a 44-byte header, with sizes worked out from the sample
 * count, then the samples.
 */
#include "soundgen/wav.h"

#include <cmath>
#include <cstdint>

namespace soundgen {
namespace {

// Writes the lowest byte first, as RIFF requires, whatever the machine's own order.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    constexpr int SampleBytes = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SampleBytes);

    std::string bytes = "RIFF";
    // Counts what follows this field: 44 header bytes less the first 8.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);  // Size of the format chunk.
    Append(bytes, 1, 2);   // Plain PCM.
    Append(bytes, 1, 2);   // Channels.
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * SampleBytes, 4);
    Append(bytes, SampleBytes, 2);
    Append(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    // A sample of -1 becomes -32767, whose low two bytes are stored as 01 80.
    for (double sample : samples) Append(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), SampleBytes);
    return bytes;
}

}  // namespace soundgen
