#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// What an opened box held.
struct SingleAwardRecord {
    enum Type { AWARD_VCOIN = 1, AWARD_MONEY = 2, AWARD_ITEM = 3 };

    int type = 0;
    int gold = 0;
    int money = 0;
    int counts = 0;
    int itemImgID = 0;
    std::string itemName;
    int itemQuality = 0;
    int itemCode = 0;
    std::string itemDesp;

    static SingleAwardRecord read(GBytesArray& in);
};

/// One line of an award list. Only items and creature cards carry a picture and a name of their own.
struct AwardEntryRecord {
    enum Type { kItem = 1, kGold = 2, kSilver = 3, kPetCard = 4, kEnergy = 5, kExperience = 6 };

    int type = 0;
    int imageID = 0;
    std::string name;
    int Quality = 0;
    int code = 0;
    int num = 0;

    static AwardEntryRecord read(GBytesArray& in);
};

struct AwardListRecord {
    std::vector<AwardEntryRecord> AllData;

    static AwardListRecord read(GBytesArray& in);
};

}  // namespace talvero
