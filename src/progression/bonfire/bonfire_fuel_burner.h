#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace game {

class BonfireConfig;
struct ItemDetail;
struct BonfireBurnerData;

/// The bonfire's fuel, burn rate, heat and ash. It works on the saved record in place, in steps of one second.
class BonfireFuelBurner {
public:
    BonfireFuelBurner(const BonfireConfig& config, BonfireBurnerData& model);

    engine::Event<float> OnFuelChanged;
    engine::Event<float> OnHeatChanged;
    engine::Event<float> OnRateChanged;

    /// Goes on with the record of another save.
    void SetModel(BonfireBurnerData& model) { _model = &model; }

    /// From 0 to 1.
    float Rate() const;
    /// A fire without fuel can only be set to 0. Fuel use and heat follow at the next step.
    void SetRate(float rate);
    float Fuel() const;
    float MaxFuel() const;
    /// A whole number.
    float Heat() const;

    std::string FuelReadable() const;
    std::string RateReadable() const;
    std::string TimeToEmptyString() const;
    std::string FormattedT1Chance() const;

    void AddFuel(float amount);
    /// Spends the stack from the inventory.
    void AddFuel(const ItemDetail& stack);
    void EnableAsh(bool enabled) { _ashEnabled = enabled; }
    /// One step. `tierIndex` is the bonfire's tier less one.
    void Burn(int tierIndex);
    /// Catches up on time away, at the bonfire's tier.
    void AddProgress(engine::TimeSpan span, int tier);

private:
    void CalculateFuelConsumed(int tierIndex);
    void CalculateHeat(int tierIndex);
    void SetHeat(float heat);
    void CalculateAshChance();
    bool CanMakeAsh() const { return _heat >= 1 && _ashT1Chance > 0; }
    bool RollAsh() const;

    const BonfireConfig& _config;
    BonfireBurnerData* _model;
    bool _ashEnabled = false;
    double _ashT1Chance = 0;
    float _heat = 0;
    float _fuelConsumption = 0;
};

}  // namespace game
