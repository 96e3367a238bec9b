#pragma once

#include "net/message_handler.h"
#include "protocol/action.h"

namespace talvero {

/// Activities and their tiers, VIP levels, the login reward and extra drops.
class ExerciseHandler : public MessageHanlder, public Singleton<ExerciseHandler> {
public:
    ExerciseHandler();

    void SendVip() const;

    /// Is a login reward waiting?
    void SendLoginReward() const;
    void SendOpenLoginReward() const;
    /// `position` is 1 to 9.
    void SendLoginRewardIndex(int position) const;
    void SendLoginRewardRest() const;

    void sendExerciseData() const;
    // The content, consumption and registration tier lists, each with its claim.
    void SendContent() const;
    void SendContentGet(int tierID) const;
    void SendTeShu(int kind) const;
    void SendTeShuGet(int tierID) const;
    void SendYongJiu() const;
    void SendYongJiuGet(int tierID) const;

private:
    void answerLoginReward();
    template <TierListKind Kind>
    void answerTiers(int listCommand, int claimCommand);
};

}  // namespace talvero
