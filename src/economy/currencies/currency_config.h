#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace game {

class Currency;
enum class CurrencyType;

/// The asset of each currency.
class CurrencyConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;
    /// Throws for one that is not listed.
    Currency& GetCurrencyById(CurrencyType id) const;
    const std::vector<Currency*>& Currencies() const { return _currencies; }

private:
    Currency* Find(CurrencyType id) const;

    std::vector<Currency*> _currencies;
};

}  // namespace game
