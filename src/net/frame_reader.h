#pragma once

#include "protocol/bytes_array.h"

namespace talvero {

struct ServerFrame {
    int type = 0;
    GBytesArray body;
};

/// Cuts the server's byte stream into frames.
class FrameReader {
public:
    void feed(std::span<const std::uint8_t> bytes);
    /// The next whole frame, if there is one. Empty frames are skipped.
    std::optional<ServerFrame> next();
    /// A length was met that no frame can have: nothing behind it can be trusted.
    bool broken() const { return broken_; }

private:
    Bytes buffer_;
    std::size_t consumed_ = 0;
    bool broken_ = false;
};

}  // namespace talvero
