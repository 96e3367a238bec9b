#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

enum class SpinMode { Once = 0, Ten = 1, Fifty = 2 };

struct WheelPrizeRecord {
    int ImageID = 0;
    std::string name;
    int Quality = 0;
    int code = 0;
    std::string descrip;

    static WheelPrizeRecord read(GBytesArray& in);
};

struct WheelRecord {
    /// In slot order.
    std::vector<WheelPrizeRecord> award;
    /// Tickets held.
    int num = 0;
    /// The gold that a turn costs when no ticket is left.
    int vcoin = 0;

    static WheelRecord read(GBytesArray& in);
};

struct DrawnPrizeRecord {
    std::string name;
    int code = 0;

    static DrawnPrizeRecord read(GBytesArray& in);
};

struct WheelSpinRecord {
    std::vector<DrawnPrizeRecord> prizes;
    int ticketsLeft = 0;

    static WheelSpinRecord read(GBytesArray& in);
};

}  // namespace talvero
