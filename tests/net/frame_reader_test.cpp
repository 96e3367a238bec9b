/*
 * Checks how FrameReader cuts a stream of bytes into typed frames, and which lengths make it give
 * up for good.
 */
#include "net/frame_reader.h"

#include <gmock/gmock.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(FrameReader, CutsTheSameFramesHoweverTheBytesArrive) {
    // The length counts its own four bytes: 0000000a is 10, for a header of 8 and a body of 2. A
    // length of zero yields no frame.
    const Bytes stream = wire("0000000a 0102 8003 0008  00000000  00000008 ffff 000d  0000000b 0000 8019 0003 07");
    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameReader reader;
        std::vector<std::pair<int, Bytes>> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.feed(std::span(stream).subspan(at, std::min(chunk, stream.size() - at)));
            while (const auto frame = reader.next()) frames.emplace_back(frame->type, frame->body.bytes());
        }
        using testing::Pair;
        EXPECT_THAT(frames,
                    testing::ElementsAre(Pair(0x8003, wire("0008")), Pair(13, Bytes()), Pair(0x8019, wire("0003 07"))));
    }
}

TEST(FrameReader, StopsAtAnImpossibleLength) {
    // A length is zero or from 8, the bare header, to 0x01000000. That upper limit is not broken,
    // but next() has nothing to return until the whole frame is there.
    for (const auto& [length, broken] : {std::pair{"00000001", true},
                                         {"00000007", true},
                                         {"ffffffff", true},
                                         {"01000001", true},
                                         {"01000000", false}}) {
        FrameReader reader;
        reader.feed(wire(std::string(length) + "0000000a 0000 8003 0008"));
        EXPECT_FALSE(reader.next());
        EXPECT_EQ(reader.broken(), broken) << length;
    }
}

}  // namespace
}  // namespace talvero
