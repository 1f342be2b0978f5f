#pragma once

#include "economy/trading/tradable_base.h"

namespace engine::ui {
class Element;
}

namespace game {

struct Cost;

/// What one of the breeder's services costs.
class BreederPrice {
public:
    explicit BreederPrice(const Cost& cost);

    bool CanPay() const;
    bool Pay() const;
    /// Fills the "price-icon" and the "price" within that element.
    void ShowIn(const engine::ui::Element& element) const;

private:
    ISpendable* _currency;
    float _amount;
};

}  // namespace game
