/*
 * Runs the socket manager against a peer on the loopback address, checking the exact bytes it
 * sends and the messages it passes on. connectTo makes the peer listen, connects and waits for the
 * state to change; from then on pollUntil drives the network, as nothing arrives without a poll.
 * Family stands at the receiving end and records values in order of arrival. The tests also follow
 * the connection's state, the waiting overlay and the reconnect flag.
 */
#include "net/socket_manager.h"

#include <thread>

#include "game/login/login_handler.h"
#include "net/message_handler.h"
#include "net/top_ui_handler.h"
#include "net/wait_overlay.h"
#include "support/bare_stage.h"
#include "support/peer.h"
#include "support/wire.h"

namespace talvero {
namespace {

using testing::ElementsAre;

/// A family of type 3 that keeps the 16-bit value after each message's sub-command 1.
class Family : public MessageHanlder {
public:
    // Incoming frames carry the type with the top bit set, so 0x8003 on the wire reaches this
    // handler of type 3.
    Family() : MessageHanlder(3) {
        onPush<I16Record>(1, [this](I16Record record) { values.push_back(record.value); });
    }

    std::vector<int> values;
};

class GameSocket : public BareStage {
protected:
    GameSocket() { socket().addHandler(family); }

    static SocketManager& socket() { return SocketManager::getInstance(); }
    static bool waiting() { return SendNetLoadingUI::getInstance().isWaiting(); }

    void pollUntil(const std::function<bool()>& done) {
        for (int turn = 0; !done(); ++turn) {
            // Gives up after at least four seconds of real time. The failure returns from this
            // function only, so the caller runs on.
            ASSERT_LT(turn, 20'000);
            machine.network.poll();
            std::this_thread::sleep_for(200us);
        }
    }
    void connectTo(Peer& peer) {
        peer.listen();
        socket().initSocket("127.0.0.1", peer.port);
        pollUntil([] { return socket().state() == SocketManager::State::Connected; });
        peer.heard();  // takes the connection, so that the peer can answer on it
    }
    /// Waits until the peer has heard this many bytes, and hands them over.
    Bytes heard(Peer& peer, std::size_t count) {
        // The peer keeps what it has heard, so the result starts at the first byte of the
        // connection. Callers therefore compare it with everything sent so far.
        pollUntil([&] { return peer.heard().size() >= count; });
        const std::string& bytes = peer.heard();
        return {bytes.begin(), bytes.end()};
    }
    static std::string bytes(std::string_view notation) {
        const Bytes raw = wire(notation);
        return {raw.begin(), raw.end()};
    }

    Family family;
    Peer peer;
};

TEST_F(GameSocket, FramesWhatItSendsAndCountsEveryFrame) {
    LoginHandler& login = LoginHandler::getInstance();
    login.sendLoginMess("10001", "7", "sandbox", "7");
    EXPECT_FALSE(waiting()) << "nothing goes out before the first connection";

    connectTo(peer);
    login.sendLoginMess("10001", "7", "sandbox", "7");
    EXPECT_TRUE(waiting());
    // A frame has a 16-bit length that includes itself, the byte 41, a sequence number and the
    // type. Here that is 6 bytes of header and 31 of body, 37 or 0x25 in all.
    const Bytes loginFrame = wire("0025 41 01 0002  0001 0005'10001' 0001'7' 0007'sandbox' 0001'0' 0001'7' 01000201");
    EXPECT_EQ(heard(peer, loginFrame.size()), loginFrame);

    TopUIHandler::sendEmptyMessage(dialogCommand(25, 3), {std::int32_t{7}, std::string("帮")});
    EXPECT_TRUE(socket().send(3, GBytesArray()));
    Bytes expected = loginFrame;
    for (const Bytes& frame : {wire("0011 41 02 0019  0003 00000007 0003'帮'"), wire("0006 41 03 0003")}) {
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(heard(peer, expected.size()), expected);

    // With the header of 6 this makes 65,536, one more than the 16-bit length can hold. The body
    // of 65,529 below just fits, with ffff as its length.
    EXPECT_FALSE(socket().send(3, GBytesArray(Bytes(65'530, 0))));
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre("a message of type 3 is too long to send"));
    EXPECT_TRUE(socket().send(3, GBytesArray(Bytes(65'529, 0))));
    // The sequence number is 04, directly after the 03 above, so the refused message has used
    // none.
    expected.insert(expected.end(), {0xff, 0xff, 0x41, 0x04, 0x00, 0x03});
    expected.resize(expected.size() + 65'529);
    EXPECT_EQ(heard(peer, expected.size()), expected) << "a refused body does not count";

    // 252 more frames of 8 bytes. The number is a single byte, so frame 255 carries ff and frame
    // 256 wraps round to 00.
    for (int sequence = 5; sequence <= 256; ++sequence) EXPECT_TRUE(socket().send(3, request(1)));
    const Bytes tail = heard(peer, expected.size() + 252 * 8);
    EXPECT_EQ(Bytes(tail.end() - 16, tail.end()), wire("0008 41 ff 0003 0001  0008 41 00 0003 0001"));
}

TEST_F(GameSocket, ReadsEveryFrameAndClosesOnALengthNoFrameCanHave) {
    connectTo(peer);
    // An empty frame, two for Family with the values 1 and 2, others of types 13 and 4 between
    // them, and the start of a frame that is never finished.
    peer.say(
        bytes("00000000 0000000c 0000 8003 0001 0001  0000000c 0000 000d 0002'hi'  0000000a 0000 8004 0001 "
              "0000000c 0000 8003 0001 0002  0000000c 0000 80"));
    pollUntil([&] { return family.values.size() == 2; });
    EXPECT_THAT(family.values, ElementsAre(1, 2)) << "an empty frame holds up nothing behind it";

    // The half-read frame goes with the old connection; the new one starts clean.
    Peer next;
    // Connecting again ends the open connection. If its leftover bytes were kept, the first frame
    // from the new peer would be read as their continuation.
    connectTo(next);
    EXPECT_FALSE(socket().isReConnect) << "this connection was ended on purpose";
    next.say(bytes("0000000c 0000 8003 0001 0003"));
    pollUntil([&] { return family.values.size() == 3; });
    EXPECT_THAT(family.values, ElementsAre(1, 2, 3));

    EXPECT_FALSE(waiting());
    SendNetLoadingUI::getInstance().show();
    // The good frame in front must still be delivered, while the impossible length closes the
    // connection before the 5 behind it is read.
    next.say(bytes("0000000c 0000 8003 0001 0004  fffffff0 0000 8003 0001 0005"));
    pollUntil([] { return socket().state() == SocketManager::State::Closed; });
    EXPECT_THAT(family.values, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(socket().isReConnect);
    EXPECT_FALSE(waiting()) << "the reconnect button has taken the overlay's place";
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre("the server sent a frame of an impossible length"));
    EXPECT_FALSE(socket().send(3, request(1))) << "nothing goes out after a close";
}

TEST_F(GameSocket, AFailedAttemptOnlyHidesTheOverlay) {
    SendNetLoadingUI::getInstance().show();
    // The peer has not been told to listen, so the attempt is refused. No connection has existed,
    // so there is none to offer a reconnect for.
    socket().initSocket("127.0.0.1", peer.port);
    pollUntil([] { return !waiting(); });
    EXPECT_EQ(socket().state(), SocketManager::State::NeverConnected);
    EXPECT_FALSE(socket().isReConnect);
}

}  // namespace
}  // namespace talvero
