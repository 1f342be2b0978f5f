#pragma once

#include "economy/currencies/currency.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class CurrencyConfig;
class PlayerDataStorageService;
struct CurrencyData;

/// The current amount and lifetime total of each currency, kept in the save for the selected hero or the account.
class CurrencyService : public engine::Service, public engine::Published<CurrencyService> {
public:
    /// With the `Currency`, after every add, subtract and set.
    static inline engine::Event<TradableBase*> OnChange;

    CurrencyService(CurrencyConfig& config, PlayerDataStorageService& storage);
    void Initialize() override;

    Currency& GetByEnum(CurrencyType type) const;
    float Get(const Currency& currency) const;
    float Get(CurrencyType type) const { return Get(GetByEnum(type)); }
    float GetTotal(const Currency& currency) const;
    float GetTotal(CurrencyType type) const { return GetTotal(GetByEnum(type)); }

    /// Adds up to the cap; a negative value subtracts.
    bool Add(Currency& currency, float value, bool updateTotal = true);
    /// Also requests a save when it is gems.
    bool Add(CurrencyType type, float value, bool updateTotal = true);
    /// False, changing nothing, when there is too little; a negative value adds.
    bool Subtract(Currency& currency, float value);
    bool Subtract(CurrencyType type, float value) { return Subtract(GetByEnum(type), value); }
    /// Sets both the amount and the total, whatever the cap.
    void Set(Currency& currency, float value);
    void Set(CurrencyType type, float value) { Set(GetByEnum(type), value); }
    /// Whether the total changed.
    bool SetTotal(const Currency& currency, float value);
    bool SetTotal(CurrencyType type, float value) { return SetTotal(GetByEnum(type), value); }

private:
    CurrencyData& Record(const Currency& currency) const;
    void AddFromConsole(const std::string& id, const std::string& amount);

    CurrencyConfig& _currencyConfig;
    PlayerDataStorageService& _storage;
};

}  // namespace game
