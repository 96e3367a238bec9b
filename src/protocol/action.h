#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/item_icon_record.h"

namespace talvero {

/// What a tap on an activity leads to. The server may send others, which only show their detail.
enum ActivityHandle {
    kHandleNotice = 0,
    kHandleTower = 1,
    kHandleLadder = 2,
    kHandleLoginReward = 3,
    kHandleWheel = 4,
    kHandleTasks = 5,
    kHandleContentTiers = 6,
    kHandleConsumptionTiers1 = 7,
    kHandleConsumptionTiers2 = 8,
    kHandleSummon = 9,
    kHandleConsumptionTiers3 = 10,
    kHandleRegistrationTiers = 11,
};

struct ActivityRecord {
    int id = 0;
    std::string name;
    std::string Content;
    int imageID = 0;
    int handle = kHandleNotice;
    std::string time;

    static ActivityRecord read(GBytesArray& in);
};

/// The three tier lists share a screen; each has its own layout and its own claim.
enum class TierListKind { Content, Consumption, Registration };

struct TierRewardRecord {
    int ImageId = 0;
    std::string name;
    int Quality = 0;
    int Code = 0;
    int AwardValue = 0;

    static TierRewardRecord read(GBytesArray& in);
};

struct AwardTierRecord {
    std::vector<TierRewardRecord> iconArr;
    int id = 0;
    int Activetype = 0;
    /// True while the award has *not* been taken.
    bool isGet = false;
    /// The condition is reached.
    bool canGet = false;
    std::string Desc;
};

struct AwardTierListRecord {
    TierListKind kind = TierListKind::Content;
    std::string name;
    int type = 0;
    std::string Content;
    std::string time;
    /// A further line under the period; only a consumption list has one.
    std::string chong;
    std::vector<AwardTierRecord> listArr;

    static AwardTierListRecord read(GBytesArray& in, TierListKind kind);
};

template <TierListKind Kind>
struct TierListReply {
    /// Empty when the server says that the consumption activity is not running.
    std::optional<AwardTierListRecord> list;

    static TierListReply read(GBytesArray& in) {
        if (Kind == TierListKind::Consumption && !in.boolean()) return {};
        return {AwardTierListRecord::read(in, Kind)};
    }
};

struct VipStandingRecord {
    int level = 0;
    /// Gold still to recharge for the next level.
    int goldToNext = 0;

    static VipStandingRecord read(GBytesArray& in);
};

struct VipLevelRecord {
    int lev = 0;
    /// The privileges, joined by "$".
    std::string content;

    static VipLevelRecord read(GBytesArray& in);
};

struct VipListRecord {
    VipStandingRecord standing;
    std::vector<VipLevelRecord> levels;

    static VipListRecord read(GBytesArray& in);
};

struct TurnedCardRecord {
    /// 1 to 9, row by row.
    int position = 0;
    ItemIconRecord prize;

    static TurnedCardRecord read(GBytesArray& in);
};

struct LoginBoardRecord {
    int day = 0;
    int restCount = 0;
    std::vector<TurnedCardRecord> faceUp;

    static LoginBoardRecord read(GBytesArray& in);
};

struct LoginChoiceRecord {
    int restCount = 0;
    TurnedCardRecord card;

    static LoginChoiceRecord read(GBytesArray& in);
};

struct ExtraDropRecord {
    int ImageId = 0;
    std::string name;
    int Quality = 0;
    int code = 0;
    /// False: held back for the fight's result screen.
    bool show = false;
    int num = 0;

    static ExtraDropRecord read(GBytesArray& in);
};

}  // namespace talvero
