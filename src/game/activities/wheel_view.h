#pragma once

#include <deque>

#include "protocol/wheel.h"
#include "widgets/screen.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The lucky wheel: a frame runs one lap of the twelve slots for each prize, and each prize flies into the log.
class LotteryUIView : public Screen, public Singleton<LotteryUIView> {
public:
    void show(WheelRecord wheel);
    void updataNum(int tickets);
    /// Plays a spin, during which the screen takes no taps. Nothing while it is closed.
    void runMov(std::vector<DrawnPrizeRecord> prizes);

private:
    void build(Scope& ui) override;
    void left() override;
    void buildSlots(Scope& ui) const;
    void buildButtons(Scope& ui) const;
    void requestTurns(SpinMode mode, int turns) const;

    void stepSpin();
    void endSpin();
    void collect(const DrawnPrizeRecord& prize, std::size_t slot);
    void writeLog();

    WheelRecord data;
    /// The prizes of the running spin.
    std::vector<DrawnPrizeRecord> awardInfo;
    /// The log, newest first; kept for the run.
    std::deque<std::string> AllName;
    std::size_t tick_ = 0;
    Connection spin_;

    Ref<GBitmap> selection_;
    Ref<Scope> ticketLine_;
    Ref<ScrollController> log_;
};

}  // namespace talvero
