/*
 * Evaluates the curve that `growthType` selects at a given x. Only the linear curve passes through
 * `RoundToMaxPrecision`, which takes its precision from the slope and the intercept; the other
 * curves return their result unrounded.
 */
#include "foundation/config/growth_rate.h"

#include "engine/core/number_format.h"

namespace game {

namespace {

int GetDecimalPlaces(float number) {
    // Whole numbers leave early, as their text may hold no point to count from. 0.25 becomes
    // "0.25": 4 characters with the point at 1, so 4 - 1 - 1 = 2 places.
    if (number == std::trunc(number)) return 0;
    const std::string text = engine::format::Shortest(number);
    return static_cast<int>(text.size() - text.find('.') - 1);
}

}  // namespace

void GrowthRate::Describe(engine::Fields& fields) {
    fields("growthType", growthType);
    fields("linearSlope", linearSlope);
    fields("linearIntercept", linearIntercept);
    fields("exponentialBase", exponentialBase);
    fields("exponentialRate", exponentialRate);
    fields("logarithmicBase", logarithmicBase);
    fields("logarithmicScale", logarithmicScale);
    fields("logarithmicOffset", logarithmicOffset);
    fields("polynomialCoefficients", polynomialCoefficients);
    fields("sigmoidMax", sigmoidMax);
    fields("sigmoidSteepness", sigmoidSteepness);
    fields("sigmoidMidpoint", sigmoidMidpoint);
    fields("stepIncrement", stepIncrement);
    fields("stepInterval", stepInterval);
    fields("customValues", customValues);
}

float GrowthRate::GetGrowthValue(float x, bool offsetCustom) const {
    switch (growthType) {
        case GrowthType::Linear: return RoundToMaxPrecision(linearSlope * x + linearIntercept);
        case GrowthType::Exponential: return exponentialBase * std::pow(exponentialRate, x);
        case GrowthType::Logarithmic:
            return logarithmicOffset +
                   logarithmicScale * static_cast<float>(std::log(double{x}) / std::log(double{logarithmicBase}));
        case GrowthType::Polynomial: {
            float sum = 0, power = 0;
            // `pow(x, 0)` is 1 even at x = 0, so the constant term survives there. Coefficients 2,
            // 0, 3 at x = 2 give 2 + 0 + 12 = 14.
            for (const float coefficient : polynomialCoefficients) sum += coefficient * std::pow(x, power++);
            return sum;
        }
        case GrowthType::Sigmoid: return sigmoidMax / (1 + std::exp(-sigmoidSteepness * (x - sigmoidMidpoint)));
        case GrowthType::Step: return stepIncrement * std::floor(x / stepInterval);
        case GrowthType::Custom: {
            // With the offset, level 0 gives n = 1 and so reads the first entry.
            const int n = engine::FloorToInt(offsetCustom ? x + 1 : x);
            return n >= 1 && n <= std::ssize(customValues) ? customValues[n - 1] : 0;
        }
    }
    return 0;
}

float GrowthRate::RoundToMaxPrecision(float result) const {
    // The finer of the two sets the scale: slope 0.25 and intercept 1.5 give 2 places and a scale
    // of 100.
    const double scale = std::pow(10.0, std::max(GetDecimalPlaces(linearSlope), GetDecimalPlaces(linearIntercept)));
    return static_cast<float>(std::nearbyint(result * scale) / scale);
}

}  // namespace game
