/*
 * Burns the fuel kept in the save model and turns it into heat and ash. Burn is one step of a
 * second, and its order matters: consumption lowers the fuel, running dry sets the rate to 0, and
 * heat and the ash chance then follow from that rate. AddProgress covers longer spans with one
 * full Burn, a cheap loop and, for what remains, an average. Consumption, heat and ash chance are
 * results of earlier steps, so the readable texts show the last one worked out.
 */
#include "progression/bonfire/bonfire_fuel_burner.h"

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/trading/trader.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "foundation/config/growth_rate.h"
#include "foundation/save/account_models.h"
#include "foundation/util/string_extensions.h"
#include "progression/bonfire/bonfire_config.h"

namespace game {

namespace {

constexpr float BaseMaxFuel = 150000;
/// Below this rate no fuel is used.
constexpr float LowestBurningRate = 0.01f;
/// Steps of time away that roll their ash one by one, over eleven days; the rest give the ash that they would on
/// average.
constexpr std::int64_t RolledSteps = 1'000'000;

float AccountValue(AccountStat stat) {
    return AccountStatsCollectionService::Instance->GetValue(stat);
}

void AddAsh(std::int64_t ash) {
    if (ash > 0) CurrencyService::Instance->Add(CurrencyType::AshT1, static_cast<float>(ash));
}

}  // namespace

// Keeps the model's address, so fuel and rate change in place and the model must outlive the
// burner.
BonfireFuelBurner::BonfireFuelBurner(const BonfireConfig& config, BonfireBurnerData& model)
    : _config(config), _model(&model) {}

float BonfireFuelBurner::Rate() const {
    return _model->rate;
}

void BonfireFuelBurner::SetRate(float rate) {
    // Without fuel a positive rate is ignored and raises nothing, but 0 is accepted, which Burn
    // relies on when the fuel runs out.
    if (rate > 0 && _model->fuel <= 0) return;
    _model->rate = rate;
    OnRateChanged.Raise(rate);
}

float BonfireFuelBurner::Fuel() const {
    return _model->fuel;
}

float BonfireFuelBurner::MaxFuel() const {
    return BaseMaxFuel + AccountValue(AccountStat::BonfireMaxFuel);
}

float BonfireFuelBurner::Heat() const {
    return std::floor(_heat);
}

std::string BonfireFuelBurner::FuelReadable() const {
    return StringExtensions::ToReadableFormat(static_cast<double>(Fuel()));
}

std::string BonfireFuelBurner::RateReadable() const {
    return engine::format::Grouped(Rate() * 100) + "%";
}

std::string BonfireFuelBurner::TimeToEmptyString() const {
    // Tested before dividing by it. With 150000 fuel and 2.5 used a second, 60000 seconds remain.
    if (_fuelConsumption == 0) return "inf";
    const float seconds = Fuel() / _fuelConsumption;
    return seconds > 0 ? StringExtensions::ToProcessTimeString(seconds) : "0";
}

std::string BonfireFuelBurner::FormattedT1Chance() const {
    return StringExtensions::ToProbabilityString(_ashT1Chance);
}

void BonfireFuelBurner::AddFuel(float amount) {
    // Fuel beyond the maximum is lost: adding 2000 to 149000 with a maximum of 150000 leaves
    // 150000.
    _model->fuel = std::min(_model->fuel + amount, MaxFuel());
    OnFuelChanged.Raise(_model->fuel);
}

void BonfireFuelBurner::AddFuel(const ItemDetail& stack) {
    // Worked out first, since this may be the very stack that spending uses up.
    const float fuel = static_cast<float>(std::int64_t{stack.Amount} * stack.Item->FuelAmount);
    // Fuel is added only if the items could be spent.
    if (Trader::Spend(stack.Item, static_cast<float>(stack.Amount))) AddFuel(fuel);
}

void BonfireFuelBurner::Burn(int tierIndex) {
    CalculateFuelConsumed(tierIndex);
    _model->fuel -= _fuelConsumption;
    if (_model->fuel <= 0) {
        _model->fuel = 0;
        SetRate(0);
        OnRateChanged.Raise(Rate());
    }
    CalculateHeat(tierIndex);
    CalculateAshChance();
    AddAsh(RollAsh());
    OnFuelChanged.Raise(_model->fuel);
}

void BonfireFuelBurner::AddProgress(engine::TimeSpan span, int tier) {
    if (span.ticks <= 0 || _model->fuel <= 0) return;
    // Part seconds are dropped, but a span shorter than a second still counts as one step: 2.9
    // seconds give 2 and 0.4 gives 1.
    std::int64_t steps = std::max<std::int64_t>(span.ticks / engine::TimeSpan::TicksPerSecond, 1);
    Burn(tier - 1);
    // Neither fuel nor ash would change in the remaining steps.
    if (_fuelConsumption == 0 && !CanMakeAsh()) return;

    // Until the fuel runs out every further step is like the first, so nothing needs working out again.
    std::int64_t ash = 0;
    std::int64_t rolled = 0;
    // The step that would empty the fuel is left to Burn, which also resets the rate and heat.
    // With 10 fuel and 3 used a step, the first Burn leaves 7, the loop goes to 4 and 1, and the
    // last Burn ends at 0.
    for (--steps; steps > 0 && _model->fuel > _fuelConsumption && rolled < RolledSteps; --steps, ++rolled) {
        _model->fuel -= _fuelConsumption;
        ash += RollAsh();
    }
    // A damaged save may hold more fuel, or time away, than a step at a time could get through before the launch ends.
    if (steps > 0 && _model->fuel > _fuelConsumption) {
        // The most steps that still leave some fuel: 10 fuel at 3 a step gives 3, and 9 gives 2.
        // Without consumption all steps remain.
        const double lasting = _fuelConsumption > 0
                                   ? std::ceil(static_cast<double>(_model->fuel) / _fuelConsumption) - 1
                                   : static_cast<double>(steps);
        const std::int64_t burnt = static_cast<std::int64_t>(std::min(lasting, static_cast<double>(steps)));
        _model->fuel = static_cast<float>(_model->fuel - static_cast<double>(burnt) * _fuelConsumption);
        // A step yields at most one ash, so a chance raised above 1 is capped: 2000 steps at 0.05
        // give 100.
        if (CanMakeAsh()) ash += std::llround(static_cast<double>(burnt) * std::min(_ashT1Chance, 1.0));
        steps -= burnt;
    }
    AddAsh(ash);
    OnFuelChanged.Raise(_model->fuel);
    if (steps > 0 && _model->fuel > 0) Burn(tier - 1);
}

void BonfireFuelBurner::CalculateFuelConsumed(int tierIndex) {
    _fuelConsumption = 0;
    if (Rate() < LowestBurningRate) return;
    const float tierFactor = _config.minFuelPerTierConsumption->GetGrowthValue(static_cast<float>(tierIndex));
    // A tier factor below 1 counts as 1, so a tier can raise consumption but not lower it.
    _fuelConsumption = std::max(tierFactor, 1.f) * _config.rateFuelConsumption->GetGrowthValue(Rate());
    if (_fuelConsumption > 0) _fuelConsumption /= AccountValue(AccountStat::BonfireFuelEfficiency);
}

void BonfireFuelBurner::CalculateHeat(int tierIndex) {
    const float low = _config.minBurnRatePerTier->GetGrowthValue(static_cast<float>(tierIndex));
    const float high = _config.maxBurnRatePerTier->GetGrowthValue(static_cast<float>(tierIndex));
    // With low 100, high 300 and rate 0.5, a cold fire gets 200, and a heat stat of 0.25 then
    // makes it 250.
    SetHeat(low + (high - low) * Rate());
    SetHeat(Heat() * (1 + AccountValue(AccountStat::BonfireHeatIncrease)));
}

void BonfireFuelBurner::SetHeat(float heat) {
    // Changes smaller than 1 are neither stored nor announced.
    if (std::abs(heat - _heat) < 1) return;
    _heat = heat;
    OnHeatChanged.Raise(heat);
}

void BonfireFuelBurner::CalculateAshChance() {
    if (Heat() <= 0) return;
    // The curve takes and gives percent: rate 0.5 is read at 50, and a value of 5 becomes a chance
    // of 0.05.
    _ashT1Chance = _ashEnabled ? _config.ashT1Chance->GetGrowthValue(Rate() * 100) / 100.0 : 0;
    if (_ashT1Chance > 0) _ashT1Chance *= AccountValue(AccountStat::AshChanceT1);
}

bool BonfireFuelBurner::RollAsh() const {
    // No random number is drawn when ash cannot be made. The result adds to a total as 0 or 1.
    return CanMakeAsh() && engine::Random::Value() <= _ashT1Chance;
}

}  // namespace game
