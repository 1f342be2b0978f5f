/*
 * Pins down the arithmetic and rounding of growth curves, of the texts for numbers and durations,
 * and of the offline kill estimate. The first two work through tables of input and expected
 * result, chosen mostly at the edges where rounding, cutting or a missing entry changes the
 * answer. The estimate instead starts from one hero and changes a single condition at a time.
 */
#include <gtest/gtest.h>

#include "foundation/config/growth_rate.h"
#include "foundation/offline_estimate.h"
#include "foundation/util/string_extensions.h"

namespace game {

using namespace StringExtensions;

TEST(GrowthRate, EvaluatesEachFormula) {
    // Entries are counted from 1 and x is cut, so 2.7 gives the second entry, 20. Positions
    // outside the table, such as 0 or 4, as well as 1e30 and NaN, give 0.
    const char* table = R"({"growthType": "Custom", "customValues": [10, 20, 30]})";
    // Whole intervals are counted downwards: 25 holds two, giving 10, and -1 falls in the one
    // below zero, giving -5, where cutting towards zero would give 0.
    const char* steps = R"({"growthType": "Step", "stepIncrement": 5, "stepInterval": 10})";
    // The linear curve rounds x, not the result, with halves going to the even number: 2.5 becomes
    // 2, 3.5 becomes 4, and 3.4 at a slope of 0.0001 gives 0.0003. Polynomial coefficients start
    // with the constant, so 1, 2, 3 at x = 2 give 1 + 4 + 12 = 17.
    const struct {
        const char* curve;
        float x, value;
        // Moves the table lookup by one, so that x = 0 reaches the first entry, 10, and not the 0
        // for a missing one.
        bool offset = false;
    } cases[] = {
        {R"({"linearSlope": 1.5, "linearIntercept": 10})", 3, 14.5f},
        {R"({"linearSlope": 1})", 2.5f, 2},
        {R"({"linearSlope": 1})", 3.5f, 4},
        {R"({"linearSlope": 0.0001})", 3.4f, 0.0003f},
        {R"({"growthType": "Exponential", "exponentialBase": 100, "exponentialRate": 1.1})", 2, 121},
        {R"({"growthType": "Logarithmic", "logarithmicBase": 10, "logarithmicScale": 5})", 100, 10},
        {R"({"growthType": "Polynomial", "polynomialCoefficients": [1, 2, 3]})", 2, 17},
        {R"({"growthType": "Polynomial", "polynomialCoefficients": [1, 2, 3]})", 0, 1},
        {R"({"growthType": "Sigmoid", "sigmoidMax": 100, "sigmoidSteepness": 1, "sigmoidMidpoint": 10})", 10, 50},
        {steps, 25, 10},
        {steps, -1, -5},
        {table, 2.7f, 20},
        {table, 0, 10, true},
        {table, 4, 0},
        {table, 0, 0},
        {table, 1e30f, 0},
        {table, NAN, 0},
    };
    for (const auto& [json, x, value, offset] : cases) {
        GrowthRate curve;
        engine::FromJson(engine::Json::Parse(json), curve);
        EXPECT_FLOAT_EQ(curve.GetGrowthValue(x, offset), value) << json << " at " << x;
    }
}

TEST(StringExtensions, CompactNumbersAreCutButKeepTheirWholeDigits) {
    // Digits are cut, never rounded up, so 1999 stays below 2K. T is the largest unit, hence
    // 1234T, and 1e30 is held to the largest 64-bit integer, which gives 9223372T. Negative
    // numbers are not shortened.
    const std::pair<double, const char*> cases[] = {
        {999.99, "999"},    {1000, "1K"},     {1001, "1.00K"},  {1500, "1.5K"},  {1999, "1.99K"},
        {99999, "99.9K"},   {100000, "100K"}, {999999, "999K"}, {2.5e9, "2.5B"}, {1.234e15, "1234T"},
        {1e30, "9223372T"}, {-5000, "-5000"}, {NAN, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ToReadableFormat(number), text);
}

TEST(StringExtensions, WritesDurationsChancesAndTiers) {
    // The two clocks differ: the first cuts 59.9 to 59 s and drops seconds once there are days,
    // while the second rounds halves to even, so 58.5 shows 0:58 and 59.5 shows 1:00. A chance of
    // 0.3 is one in 3.33, rounded up to 4.
    const std::pair<std::string, const char*> cases[] = {{ToProcessTimeString(59.9f), "59s"},
                                                         {ToProcessTimeString(60), "1m 0s"},
                                                         {ToProcessTimeString(86399), "23h 59m 59s"},
                                                         {ToProcessTimeString(90061), "1d 1h 1m"},
                                                         {ToStringCustom(58.5f), "0:58"},
                                                         {ToStringCustom(59.5f), "1:00"},
                                                         {ToStringCustom(3725), "62:05"},
                                                         {ToProbabilityString(0), "Never"},
                                                         {ToProbabilityString(0.3), "1 in 4"},
                                                         {ToProbabilityString(2.46), "2.5 in 1"},
                                                         {ToProbabilityString(3.04), "3 in 1"},
                                                         {ToCurrencyString(4.99, ""), "Error"},
                                                         {ToCurrencyString(1234.5, "XYZ"), "1234.50"},
                                                         {ToRomanNumeral(0), "0"},
                                                         {ToRomanNumeral(1994), "MCMXCIV"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(ToRomanNumeral(4000), std::out_of_range);

    // A unit counted once is singular.
    const std::pair<double, const char*> minutes[] = {
        {1, "1 minute"},           {0.5, "0 minutes"},
        {61, "1 hour 1 minute"},   {1562, "1 day 2 hours 2 minutes"},
        {4321, "3 days 1 minute"}, {7000 * 60, "291 days 16 hours 0 minutes"}};
    // Minutes are written even at 0, but hours of 0 are left out: 4321 minutes are 3 days and 1
    // minute.
    for (const auto& [away, text] : minutes) EXPECT_EQ(ToDurationWords(engine::TimeSpan::FromMinutes(away)), text);
    EXPECT_EQ(Counted(1, "log"), "1 log");
    EXPECT_EQ(Counted(2, "log"), "2 logs");
}

TEST(OfflineEstimate, FollowsSurvivalAndSpawnRate) {
    offline_estimate::Hero hero{{.attack = 10, .maxHp = 300}};
    hero.attackSpeed = 1;
    hero.moveSpeed = 5;
    // Takes the hero by reference, so the changes made to it further down count in the later
    // calls.
    const auto at = [&](float enemyAttack, float cooldown = 1) {
        return offline_estimate::Calculate(hero, {.attack = enemyAttack, .maxHp = 50}, 4, cooldown);
    };
    // 50 hit points at 10 a second take 5 s, and with the walk 6 s a kill, so 3600 / 6 = 600.
    EXPECT_FLOAT_EQ(at(0).killsPerHour, 600) << "5 s of fighting and 1 s of walking";
    EXPECT_FLOAT_EQ(at(3).efficiency, 0.5f) << "alive for as long as a death costs";
    EXPECT_EQ(at(1000).killsPerHour, 0) << "dead before the first kill";
    // A cooldown of 60 s allows 60 spawns an hour, and the 4 passed to Calculate come on top.
    EXPECT_FLOAT_EQ(at(0, 60).killsPerHour, 64) << "no more than spawn";
    hero.twoHanded = true;
    EXPECT_FLOAT_EQ(at(0).efficiency, 1.2f);
    hero.attack = 0;
    EXPECT_EQ(at(0).killsPerHour, 0);
}

}  // namespace game
