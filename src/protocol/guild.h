#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// What founding a guild takes.
struct GuildCreationTermsRecord {
    int vip = 0;
    /// Gold.
    int jin = 0;
    /// Silver.
    int yin = 0;

    static GuildCreationTermsRecord read(GBytesArray& in);
};

struct GuildRecord {
    std::string sociatyName;
    /// The leader's name.
    std::string Name;
    int lev = 0;
    // Members and their cap.
    int num = 0;
    int maxNum = 0;
    // Activity points and their goal.
    int exp = 0;
    int maxExp = 0;
    /// The guild's rank.
    int top = 0;
    /// The announcement.
    std::string Descrption;
    /// The player may edit the announcement.
    bool quanXian = false;
    /// The log, top line first.
    std::vector<std::string> info;

    static GuildRecord read(GBytesArray& in);
};

struct GuildMemberRecord {
    std::string id;
    std::string name;
    /// Experience level.
    int rank = 0;
    std::string post;
    /// Contribution.
    int gong = 0;
    /// The player may ask this member to become a friend.
    bool friend_ = false;
    /// The player's own entry.
    bool my = false;
    /// Signature.
    std::string desc;
    /// Combat power.
    int zhan = 0;
    /// When last online.
    std::string time;

    static GuildMemberRecord read(GBytesArray& in);
};

struct GuildMemberListRecord {
    std::vector<GuildMemberRecord> info;
    /// The player may promote and demote.
    bool jiang = false;
    /// The player may hand over the leadership.
    bool laoDa = false;
    /// The player may expel.
    bool chuMing = false;

    static GuildMemberListRecord read(GBytesArray& in);
};

/// The player's own place in the guild.
struct GuildPersonalRecord {
    std::string name;
    std::string post;
    /// Contribution.
    int gong = 0;
    /// Signature.
    std::string desc;
    /// The player leads the guild.
    bool maxPost = false;
    int imageId = 0;

    static GuildPersonalRecord read(GBytesArray& in);
};

struct GuildListRowRecord {
    std::string id;
    std::string name;
    int lev = 0;
    /// Activity points.
    int exp = 0;
    /// The player's application is pending.
    bool shen = false;
    /// The leader's name.
    std::string playName;
    /// The place in the list, from 1. Not on the wire.
    int top = 0;

    static GuildListRowRecord read(GBytesArray& in);
};

struct GuildListRecord {
    std::vector<GuildListRowRecord> info;

    static GuildListRecord read(GBytesArray& in);
};

struct GuildApplicantRecord {
    std::string id;
    std::string name;
    /// Experience level.
    int rank = 0;
    /// Place on the arena ladder.
    int Pvpscore = 0;

    static GuildApplicantRecord read(GBytesArray& in);
};

struct GuildApplicantListRecord {
    std::vector<GuildApplicantRecord> info;

    static GuildApplicantListRecord read(GBytesArray& in);
};

struct GuildDonationRecord {
    /// The options as the server words them. A donation names one by its position.
    std::vector<std::string> info;

    static GuildDonationRecord read(GBytesArray& in);
};

struct GuildShopItemRecord {
    int id = 0;
    /// Price in contribution.
    int pay = 0;
    int imageId = 0;
    std::string name;
    int Quality = 0;
    int code = 0;
    std::string Desc;

    static GuildShopItemRecord read(GBytesArray& in);
};

struct GuildShopRecord {
    std::vector<GuildShopItemRecord> info;
    /// The player's contribution balance.
    int GongXian = 0;

    static GuildShopRecord read(GBytesArray& in);
};

struct GuildTaskSlotRecord {
    int grid = 0;
    /// The label while closed, and once the countdown has run out.
    std::string btnName;
    bool isOpen = false;
    /// The cool-down left, in seconds.
    std::string gridTime;
    /// The label while free: the board's `btnName`. Not on the wire.
    std::string openName;

    /// The number in `gridTime`, where an empty text is 0. Nothing when it is negative or no number.
    std::optional<double> secondsLeft() const;

    static GuildTaskSlotRecord read(GBytesArray& in);
};

struct GuildTaskRecord {
    enum Currency { kSilver = 1, kGold = 2 };

    int taskId = 0;
    std::string taskName;
    /// The `Currency` of `taskValue`.
    int taskType = 0;
    int taskValue = 0;
    /// Seconds.
    int taskTime = 0;
    int taskExp = 0;
    /// The task can be started; otherwise `taskDes` says why not.
    bool taskShow = false;
    std::string taskDes;

    static GuildTaskRecord read(GBytesArray& in);
};

struct GuildTaskBoardRecord {
    std::string titile;
    std::string btnName;
    std::vector<GuildTaskSlotRecord> gridInfo;
    std::vector<GuildTaskRecord> taskInfo;

    static GuildTaskBoardRecord read(GBytesArray& in);
};

/// What a dispatched creature brought back.
struct GuildTaskResultRecord {
    int imageID = 0;
    std::string name;
    // Its level before and after.
    int oldLev = 0;
    int rank = 0;
    int exp = 0;
    /// Cool-down in seconds.
    int time = 0;

    static GuildTaskResultRecord read(GBytesArray& in);
};

}  // namespace talvero
