#pragma once

#include "protocol/value_add.h"
#include "widgets/screen.h"

namespace talvero {

/// The four rewards of the first recharge on their picture: silver, double gold, and up to two gifts. Its origin is
/// the middle of its top edge; a picture that is higher than `kHeight` rises above that.
class FirstRechargeBanner : public Fluent<FirstRechargeBanner, Scope> {
public:
    static constexpr int kHeight = 280;

    FirstRechargeBanner(std::string_view pictureName, const FirstRechargeRecord& offer);
};

/// What a player who has never recharged sees on running out of gold.
class ChongTip : public Popup, public Singleton<ChongTip> {
public:
    void getData(FirstRechargeRecord offer);

private:
    void build(Scope& ui) override;

    FirstRechargeRecord offer_;
};

/// Before the first recharge: the chosen amount, or a larger one? It stays open while the payment runs.
class ChongTip1 : public Popup, public Singleton<ChongTip1> {
public:
    /// Nothing while it is open.
    void init(int yuan);

private:
    void build(Scope& ui) override;

    int yuan_ = 0;
};

}  // namespace talvero
