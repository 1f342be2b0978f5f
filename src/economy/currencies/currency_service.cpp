/*
 * Changes and reports currency balances that live in the save, not in this service. Every read and
 * write goes through Record, which picks the hero's or the account's list and creates a missing
 * entry. Add and Subtract hand negative values to each other, and changes of the current amount
 * raise OnChange. A console command feeds typed amounts into the same Add.
 */
#include "economy/currencies/currency_service.h"

#include <algorithm>

#include "economy/currencies/currency_config.h"
#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/util/string_extensions.h"

namespace game {

namespace {

/// The shortfall that a payment forgives, since sums of floats drift.
constexpr float Epsilon = 0.0001f;
constexpr float ConsoleDelay = 5;

// A number is first turned into its enum name, so both spellings pass through the same ParseEnum
// check.
std::optional<CurrencyType> ParseCurrency(const std::string& nameOrNumber) {
    const auto number = engine::TryParse<int>(nameOrNumber);
    return engine::ParseEnum<CurrencyType>(number ? engine::EnumName(CurrencyType{*number}) : nameOrNumber);
}

}  // namespace

CurrencyService::CurrencyService(CurrencyConfig& config, PlayerDataStorageService& storage)
    : _currencyConfig(config), _storage(storage) {}

void CurrencyService::Initialize() {
    if (!engine::Console::Instance) return;
    engine::Tween::Delay(this, ConsoleDelay, [this] {
        const auto run = [this](const engine::Console::Arguments& words) {
            // The two options may come in either order. For "-a 50 -id Gem" the id is word 3 and
            // the amount word 1; for "-id Gem -a 50" it is the reverse.
            const bool amountFirst = words[0] == "-a";
            AddFromConsole(words[amountFirst ? 3 : 1], words[amountFirst ? 1 : 3]);
        };
        engine::Console::Instance->AddCommand(this, "currency add", "adds currency",
                                              {"-id", "currency id", "-a", "amount"}, run);
    });
}

Currency& CurrencyService::GetByEnum(CurrencyType type) const {
    return _currencyConfig.GetCurrencyById(type);
}

float CurrencyService::Get(const Currency& currency) const {
    return Record(currency).current;
}

float CurrencyService::GetTotal(const Currency& currency) const {
    return Record(currency).total;
}

bool CurrencyService::Add(Currency& currency, float value, bool updateTotal) {
    if (value < 0) return Subtract(currency, -value);
    CurrencyData& record = Record(currency);
    // With a cap of 100 and 90 held, adding 25 adds 10, and the total also grows by 10. A balance
    // that Set put above the cap has no room, so it stays as it is, and the call still returns
    // true.
    if (currency.MaxCap() > 0) value = std::min(value, std::max(0.f, currency.MaxCap() - record.current));
    record.current += value;
    if (updateTotal) record.total += value;
    OnChange.Raise(&currency);
    return true;
}

bool CurrencyService::Add(CurrencyType type, float value, bool updateTotal) {
    if (!Add(GetByEnum(type), value, updateTotal)) return false;
    // The overload that takes a Currency does not request this save.
    if (type == CurrencyType::Gem) SavingService::Instance->SaveGame();
    return true;
}

bool CurrencyService::Subtract(Currency& currency, float value) {
    if (value < 0) return Add(currency, -value, true);
    CurrencyData& record = Record(currency);
    // A balance of 9.99995 still pays a price of 10.
    if (record.current < value - Epsilon) return false;
    record.current -= value;
    OnChange.Raise(&currency);
    return true;
}

void CurrencyService::Set(Currency& currency, float value) {
    CurrencyData& record = Record(currency);
    record.current = record.total = value;
    OnChange.Raise(&currency);
}

bool CurrencyService::SetTotal(const Currency& currency, float value) {
    value = std::max(value, 0.f);
    CurrencyData& record = Record(currency);
    // Unlike Set, this raises no OnChange; the caller learns of a change from the result.
    if (engine::Approximately(record.total, value)) return false;
    record.total = value;
    return true;
}

CurrencyData& CurrencyService::Record(const Currency& currency) const {
    // Looked up every time, since a load replaces the model and a hero switch changes the list.
    const CurrencyType type = currency.currencyName;
    // The list depends on the currency: hero currencies follow the selected hero, the others are
    // shared by the account.
    auto& records = IsHeroCurrency(type) ? _storage.CurrentHero().Currencies : _storage.Model().Currency.Currencies;
    for (const auto& record : records) {
        if (record && record->name == type) return *record;
    }
    // Even a plain read adds the entry. The records are held by pointer, so the returned reference
    // survives growth of the list.
    return *records.emplace_back(std::make_shared<CurrencyData>(CurrencyData{.name = type}));
}

void CurrencyService::AddFromConsole(const std::string& id, const std::string& amount) {
    engine::Console& console = *engine::Console::Instance;
    const auto type = ParseCurrency(id);
    if (!type) return console.Warn("Currency with id " + id + " not found");
    const auto value = engine::TryParse<float>(amount);
    // Infinity and NaN parse as floats but would spoil the stored balance for good.
    if (!value || !std::isfinite(*value)) return console.Warn("Wrong amount " + amount);
    Add(*type, *value, true);
    console.Print("Added " + StringExtensions::ToReadableFormat(*value) + " " + engine::EnumName(*type));
}

}  // namespace game
