#include "soundgen/check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <sstream>

namespace soundgen {
namespace {

/// The file holds levels up to this without clipping.
constexpr double FullScale = 1;
/// A four-hundredth of full scale, far below what is heard.
constexpr double LargestOffset = 0.0025;
/// An effect starts and ends within a step of silence.
constexpr double LargestEdge = 0.002;
/// A loop's seam may be steeper than the sound around it by this much, and by a step of the file's own rounding.
constexpr double SeamTolerance = 1.5;
constexpr double RoundingStep = 2.0 / 32768;
constexpr double NeighbourhoodSeconds = 0.02;

/// The steepest step between neighbours among `count` samples from `first`, which may wrap around the end.
double SteepestStep(const Samples& samples, std::size_t first, std::size_t count) {
    double steepest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (first + i) % samples.size();
        steepest = std::max(steepest, std::abs(samples[(at + 1) % samples.size()] - samples[at]));
    }
    return steepest;
}

std::string Described(const std::string& fault, double value) {
    std::ostringstream text;
    text.precision(4);
    text << fault << ' ' << value;
    return text.str();
}

}  // namespace

std::vector<std::string> FindFaults(const Samples& samples, bool loops) {
    std::vector<std::string> faults;
    if (samples.size() < 2) return {"the sound is empty"};
    const double loudest = std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); });
    if (std::abs(loudest) > FullScale) faults.push_back(Described("it clips, at a level of", loudest));
    const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    if (std::abs(offset) > LargestOffset) faults.push_back(Described("it is offset from zero by", offset));

    if (!loops) {
        if (std::abs(samples.front()) > LargestEdge) faults.emplace_back("it starts with a click: give it an attack");
        if (std::abs(samples.back()) > LargestEdge) faults.emplace_back("it ends with a click: give it a release");
        return faults;
    }
    const auto around = static_cast<std::size_t>(NeighbourhoodSeconds * SampleRate);
    const std::size_t last = samples.size() - 1;
    const double seam = std::abs(samples.front() - samples.back());
    const double nearby = std::max(SteepestStep(samples, last - std::min(around, last), std::min(around, last)),
                                   SteepestStep(samples, 0, std::min(around, last)));
    if (seam > nearby * SeamTolerance + RoundingStep) {
        faults.push_back(Described("the loop clicks where it joins its start, with a step of", seam));
    }
    return faults;
}

}  // namespace soundgen
