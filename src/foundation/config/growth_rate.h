#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace game {

NAMED_ENUM(GrowthType, Linear, Exponential, Logarithmic, Polynomial, Sigmoid, Step, Custom);

/// A curve from a level, tier or count to a value. Only the fields of its own formula are read.
class GrowthRate : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// `offsetCustom` is for levels that count from 0. A `Custom` curve gives 0 outside its table.
    float GetGrowthValue(float x, bool offsetCustom = false) const;

    GrowthType growthType = GrowthType::Linear;
    /// The result is rounded to as many decimal places as these two have.
    float linearSlope = 0, linearIntercept = 0;
    float exponentialBase = 0, exponentialRate = 0;
    float logarithmicBase = 0, logarithmicScale = 0, logarithmicOffset = 0;
    /// From the constant term upwards.
    std::vector<float> polynomialCoefficients;
    float sigmoidMax = 0, sigmoidSteepness = 0, sigmoidMidpoint = 0;
    float stepIncrement = 0, stepInterval = 0;
    /// The first is the value at 1.
    std::vector<float> customValues;

private:
    float RoundToMaxPrecision(float result) const;
};

}  // namespace game
