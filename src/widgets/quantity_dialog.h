#pragma once

#include "widgets/screen.h"

namespace talvero {

/// A count between minus and plus buttons, with a button above that leaps ahead.
class QuantityStepper : public Fluent<QuantityStepper, Scope> {
public:
    enum class Leap { ByHundred, ToMost };

    /// Plus stops at `most`; a leap by a hundred does not.
    explicit QuantityStepper(int most, Leap leap = Leap::ByHundred, const TextFormat& format = F8);

    int count() const { return count_; }
    void setCount(std::int64_t count);

private:
    int count_ = 1;
    GTextField& figure_;
};

struct QuantityOffer {
    ItemIconRecord item;
    /// The whole line, such as "价格: 20".
    std::string price;
    std::string description;
    /// Whether the description uses the marks of `ShuoMingTip`.
    bool markedUp = false;
    int most = 0;
    std::string confirmLabel = "购买";
    /// The dialog stays open until its owner closes it.
    std::function<void(int count)> onConfirm;
};

/// Asks how many of something the player wants. It acts on the offer that it shows.
class QuantityDialog : public Popup {
public:
    void show(QuantityOffer offer);

    /// How many a balance pays for; none at a price of zero or less.
    static int affordable(int balance, int price) { return price > 0 ? std::max(balance, 0) / price : 0; }

private:
    void build(Scope& ui) override;

    QuantityOffer offer_;
};

}  // namespace talvero
