/*
 * Collects received bytes and cuts them into typed frames; after each feed(), next() can be called
 * until it returns nothing.
 */
#include "net/frame_reader.h"

#include <utility>

namespace talvero {
namespace {

constexpr int kLengthBytes = 4, kHeaderBytes = 8, kLongestFrame = 16 << 20;

}  // namespace

void FrameReader::feed(std::span<const std::uint8_t> bytes) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed_, 0)));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<ServerFrame> FrameReader::next() {
    while (!broken_ && buffer_.size() - consumed_ >= kLengthBytes) {
        const auto start = buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_);
        // The length counts the header too: 10 means 8 header bytes, with the type in bytes 6 and
        // 7, and 2 body bytes.
        const int length = GBytesArray({start, start + kLengthBytes}).i32();
        if (length == 0) {
            consumed_ += kLengthBytes;
            continue;
        }
        broken_ = length < kHeaderBytes || length > kLongestFrame;
        // An incomplete frame leaves consumed_ unchanged, so next() starts on it again after more
        // bytes.
        if (broken_ || buffer_.end() - start < length) break;
        consumed_ += length;
        return ServerFrame{start[6] << 8 | start[7], GBytesArray({start + kHeaderBytes, start + length})};
    }
    return std::nullopt;
}

}  // namespace talvero
