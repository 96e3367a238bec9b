#pragma once

#include "protocol/action.h"
#include "widgets/screen.h"

namespace talvero {

class LoginCard;

/// Nine cards, of which the player turns as many as the server allows; then the rest are revealed, and only then does
/// the close button appear. Replies that find it closed are dropped.
class LoginRewardView : public Screen, public Singleton<LoginRewardView> {
public:
    void initIconInfo(const LoginBoardRecord& board);
    void setIconInfo(const LoginChoiceRecord& choice);
    void setIconInfoRest(const std::vector<ItemIconRecord>& rest);

    /// The screen has been seen in this run, or the server has said that nothing waits.
    bool isOpen = false;

private:
    enum class Choice { Free, Sent, Turning };
    enum class Reveal { NotAsked, Asked, Done };

    void entered() override;
    void build(Scope& ui) override;
    void left() override;
    void update() override;

    void showDay(int day);
    void setRestCount(int count);
    /// Null for a position that is not on the board.
    LoginCard* cardAt(int position) const;
    void choose(int position);
    void askForRest();
    void askForBoard();
    bool abandoned();

    /// The choices left.
    int restCount = 0;
    Choice isFanZhuan = Choice::Free;
    /// Kept for the run: the rest is revealed only once.
    Reveal isFanZhuanAll = Reveal::NotAsked;
    bool boardAsked_ = false;
    bool mayLeave_ = false;
    int framesUnanswered_ = 0;

    Ref<GSimpleButton> closeBtn_;
    Ref<Scope> board_, days_;
    /// In position order; none until the server has dealt them.
    std::vector<LoginCard*> cards_;
};

}  // namespace talvero
