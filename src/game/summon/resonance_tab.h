#pragma once

#include <optional>

#include "protocol/summon.h"
#include "widgets/counters.h"
#include "widgets/scope.h"

namespace talvero {

/// The creature of the resonance summon, which stays chosen for as long as the player owns it.
struct ResonanceChoice {
    int gameID = 0;
    /// Absent until the server has named them.
    std::optional<std::array<ResonantFragment, 3>> fragments;
};

/// Summons the fragments that resonate with a chosen creature: free once in a while, otherwise for tickets.
class QiShouHuanLing : public Fluent<QiShouHuanLing, Scope> {
public:
    explicit QiShouHuanLing(const ResonanceChoice& choice);

    void setProperty(const ResonanceSummonRecord& state);
    void setTime(int seconds);
    void setTickets(const SummonTicketsRecord& tickets);
    /// Draws the chosen creature and its fragments again.
    void setIconImageView();

private:
    bool isFree() const { return status_.secondsLeft() == 0; }
    std::string statusText(int secondsLeft) const;
    void showFreeOrPaid();
    // These tell the player what is lacking.
    bool checkChoice() const;
    bool checkTickets() const;
    void summonOnce() const;
    void summonAll() const;

    const ResonanceChoice& choice_;
    SummonTicketsRecord tickets_;
    Scope& icons_ = group();
    Scope& ticketLine_ = group().at({316, 424});
    GTextField& ticketText_ = ticketLine_.label("", F13);
    CountdownLabel& status_ = add<CountdownLabel>(F3, [this](int seconds) { return statusText(seconds); });
    GSimpleButton& zhaoHuanAllBtn = button("全部召唤", "11.png").centredAt({416, 536});
};

}  // namespace talvero
