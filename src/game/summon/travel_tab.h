#pragma once

#include "protocol/summon.h"
#include "widgets/counters.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The panel of one travel: its price, and its free summons with the countdown to the next.
class TravelOffer : public Scope {
public:
    explicit TravelOffer(std::string_view background);

    void setPrice(int gold) { priceText_.setText(std::to_string(gold)); }
    /// `freeCount` travels are free once `seconds` have passed.
    void setFree(int seconds, int freeCount);
    bool isFree() const { return status_.secondsLeft() == 0 && freeCount_ > 0; }

    GSimpleButton& zhaoHuanBtn = iconButton("36.png").at({425, 117});

private:
    std::string statusText(int secondsLeft) const;
    void layOut();

    int freeCount_ = 0;
    Scope& price_ = group();
    GTextField& priceText_ = price_.label("", F13);
    CountdownLabel& status_ = add<CountdownLabel>(F3, [this](int seconds) { return statusText(seconds); });
};

/// The protagonist's summons: the free choice of one of two creatures, and three travels.
class ZhuJiaoHuanLing : public Fluent<ZhuJiaoHuanLing, Scope> {
public:
    ZhuJiaoHuanLing();

    void setProperty(const TravelRecord& state);
    void setFreeLowTravel(const FreeLowTravelRecord& state) { low_.setFree(state.time1, state.curCount); }
    void setFreeHighTravel(int seconds) { high_.setFree(seconds, 1); }
    void offerFreePet(bool offered);

    bool guideHighTravel() { return visible() && guideTap(&high_.zhaoHuanBtn); }

private:
    void buildFreePet();

    ScrollController& list_ = add<ScrollController>(Rect{0, 5, 573, 570});
    Scope& freePet_ = list_.content().group();
    TravelOffer& low_ = list_.content().add<TravelOffer>("261.png");
    TravelOffer& high_ = list_.content().add<TravelOffer>("262.png");
    TravelOffer& third_ = list_.content().add<TravelOffer>("263.png");
};

}  // namespace talvero
