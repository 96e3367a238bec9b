#pragma once

#include <string>

#include "protocol/bytes_array.h"

namespace talvero {

/// How a message names a thing that the player gets, buys or sees.
struct ItemIconRecord {
    int imageID = 0;
    std::string name;
    int quality = 0;
    int code = 0;
    int counts = 0;
    /// Shown as a creature whatever the code says.
    bool isPetIcon = false;

    /// Image, name, quality, code.
    static ItemIconRecord read(GBytesArray& in);
    /// Image, name, quality, code, count.
    static ItemIconRecord readCounted(GBytesArray& in);
    /// Code, name, quality, count, image.
    static ItemIconRecord readCodeFirst(GBytesArray& in);
};

}  // namespace talvero
