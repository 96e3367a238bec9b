/*
 * Exercises the platform's TCP sockets, HTTP transfers and host checks, using a peer on the
 * loopback address. Two clocks are at work: pollUntil lets real time pass while the sockets do
 * their work, and wait moves the stage's own clock, on which the timeouts run. TCP callbacks write
 * to one log, so that their order can be compared as a string, and an HTTP transfer leaves its
 * result in response. The download tests also check the folder, where a failed transfer must leave
 * nothing behind.
 */
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "platform/endpoints.h"
#include "support/bare_stage.h"
#include "support/peer.h"

namespace talvero {
namespace {

class Wire : public BareStage {
protected:
    void pollUntil(const std::function<bool()>& done) {
        for (int turn = 0; !done(); ++turn) {
            // Gives up after at least ten seconds of real time.
            ASSERT_LT(turn, 20'000);
            machine.network.poll();
            machine.http.poll();
            std::this_thread::sleep_for(500us);
        }
    }
    std::unique_ptr<TcpSocket> connect(int port) {
        // The callbacks write to this fixture's log, so a socket must not outlive the fixture.
        return machine.network.connect("127.0.0.1", port,
                                       {.connected = [this] { log += "<open>"; },
                                        .data = [this](auto bytes) { log.append(bytes.begin(), bytes.end()); },
                                        .closed = [this] { log += "<closed>"; },
                                        .failed = [this] { log += "<failed>"; }});
    }
    Http::Done keep() {
        // Clears the last answer as soon as the callback is made, before the request starts.
        // Otherwise a second request in the same test would seem to be answered at once.
        response.reset();
        return [this](const HttpResponse& answer) { response = answer; };
    }
    void answer(std::string_view bytes) {
        // The blank line ends the request's headers. A body may still be on its way then, so a
        // test that cares about the body waits for it first.
        pollUntil([&] { return peer.heard().find("\r\n\r\n") != std::string::npos; });
        peer.say(bytes);
        peer.hangUp();
        pollUntil([&] { return response.has_value(); });
    }

    Peer peer;
    std::string log;
    std::optional<HttpResponse> response;
};

TEST_F(Wire, TcpDeliversWhatCameBeforeAClose) {
    peer.listen();
    const auto socket = connect(peer.port);
    pollUntil([&] { return socket->open(); });
    socket->write(std::vector<std::uint8_t>{'h', 'i'});
    pollUntil([&] { return peer.heard() == "hi"; });
    peer.say("bye");
    // Hanging up right behind the data lets both reach the client together, and the data has to be
    // reported before the close.
    peer.hangUp();
    pollUntil([&] { return !socket->open(); });
    EXPECT_EQ(log, "<open>bye<closed>");
}

TEST_F(Wire, TcpReportsARefusalOrABadPortOnceAndNothingAfterRelease) {
    // Nothing listens on the first port yet, and 70000 is beyond the highest port, 65535. Each
    // attempt has to report its failure exactly once.
    const auto refused = connect(peer.port), impossible = connect(70000);
    pollUntil([&] { return !refused->connecting(); });
    peer.listen();
    // Released before the network is polled, so even a connection that would succeed must not call
    // back into the log.
    connect(peer.port).reset();
    machine.network.poll();
    wait(20s);
    EXPECT_EQ(log, "<failed><failed>");
}

TEST(Hosts, AreNamesOrAddressesOfOneHost) {
    using namespace std::string_literals;
    // Labels of 63, 63, 63 and 61 characters with three dots make 253, the longest name allowed.
    // One more letter at the end keeps the last label legal, so the rejection below is due to the
    // total alone.
    const std::string longest =
        std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(61, 'd');
    // Digits and 0x are fine in a name as long as its last label does not read as a number.
    for (const std::string& host :
         {"127.0.0.1"s, "::1"s, "2001:db8::7"s, "game-1.example.com"s, "localhost"s, "s1.example."s, "1e100.net"s,
          "game_1.internal"s, "0x7f.example"s, "s.0xgame"s, longest}) {
        EXPECT_TRUE(isHostOrAddress(host)) << host;
    }
    // Many resolvers also read shortened, decimal, octal and hexadecimal forms as IPv4 addresses:
    // 2130706433 is 0x7f000001, or 127.0.0.1. The suffix s keeps the zero bytes, which would
    // otherwise end the string.
    for (const std::string& host : {""s,
                                    " "s,
                                    "."s,
                                    "\0"s,
                                    "127.0.0.1\0junk"s,
                                    " 127.0.0.1"s,
                                    "127.0.0.1:9001"s,
                                    "[::1]"s,
                                    "0"s,
                                    "127.1"s,
                                    "2130706433"s,
                                    "0x0"s,
                                    "0x7f000001"s,
                                    "127.0.0.0x1"s,
                                    "0X7F.1"s,
                                    "0X7F000001"s,
                                    "0177.0.0.01"s,
                                    "10.0x"s,
                                    "0.0.0.0"s,
                                    "::"s,
                                    "::ffff:0.0.0.0"s,
                                    "::1%anything"s,
                                    "::ffff:127.0.0.1%x"s,
                                    "fe80::1%lo"s,
                                    "fe80::1%1"s,
                                    "a b"s,
                                    "-a.example"s,
                                    "a-.example"s,
                                    "a..example"s,
                                    "例子.example"s,
                                    std::string(64, 'a'),
                                    longest + "d"}) {
        EXPECT_FALSE(isHostOrAddress(host)) << testing::PrintToString(host);
    }
}

TEST(Hosts, ALookUpNeverLeadsToTheUnspecifiedAddress) {
    using asio::ip::make_address;
    using Endpoint = asio::ip::tcp::endpoint;
    const auto at = [](const char* address) { return Endpoint(make_address(address), 9001); };
    // The unspecified address is dropped in its IPv4, IPv6 and mapped forms, and the others keep
    // their order. With nothing left, the result is empty.
    EXPECT_THAT(connectable({at("0.0.0.0"), at("127.0.0.1"), at("::"), at("::ffff:0.0.0.0"), at("2001:db8::7")}),
                testing::ElementsAre(at("127.0.0.1"), at("2001:db8::7")));
    EXPECT_THAT(connectable({at("0.0.0.0"), at("::")}), testing::IsEmpty());
}

TEST_F(Wire, HttpPostsAnEncodedForm) {
    peer.listen();
    const Connection transfer = machine.http.post(peer.url(), {{"name", "岚 &="}, {"n", "1"}}, keep());
    // The character takes three bytes in UTF-8, each escaped, and the space becomes %20 and not a
    // plus. Unescaped, the & and = in the value would split the form in the wrong place.
    pollUntil([&] { return peer.heard().ends_with("name=%E5%B2%9A%20%26%3D&n=1"); });
    answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(std::tie(response->status, response->body), std::tuple(200, "ok"));
}

TEST_F(Wire, HttpFailsWhenRefusedStalledOrPointedAtAFile) {
    // The peer is not listening yet, so its address is refused. Both addresses give status 0 and
    // an empty body, the sign that no HTTP answer came.
    for (const std::string& url : {peer.url(), std::string("file:///etc/passwd")}) {
        const Connection transfer = machine.http.get(url, keep());
        pollUntil([&] { return response.has_value(); });
        EXPECT_EQ(std::tie(response->status, response->body), std::tuple(0, "")) << url;
    }

    peer.listen();
    const Connection redirected = machine.http.get(peer.url(), keep());
    // The redirect to a file must not be followed. It counts as a failure with status 0, not as an
    // answer with status 302.
    answer("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(std::tie(response->status, response->body), std::tuple(0, ""));

    const Connection stalled = machine.http.get(peer.url(), keep());
    // Gets the request under way before the clock moves. The peer never answers it, so the timeout
    // has to strike at kTimeout and not a millisecond earlier.
    machine.http.poll();
    wait(Http::kTimeout - 1ms);
    EXPECT_FALSE(response);
    wait(1ms);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());
}

TEST_F(Wire, ADownloadCutShortLeavesNoFile) {
    peer.listen();
    const std::filesystem::path path = machine.files.publicPath("update.apk");
    std::pair<std::int64_t, std::int64_t> progress;
    const Connection transfer = machine.http.download(
        peer.url(), path,
        [&](auto loaded, auto total) {
            progress = {loaded, total};
        },
        keep());
    // Promises 10 bytes, sends 4 and hangs up. The progress reaches 4 of 10, but the transfer
    // counts as failed.
    answer("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_FALSE(response->ok());
    EXPECT_THAT(progress, testing::Pair(4, 10));
    // The whole folder is checked, so a partial file under another name would be found too.
    EXPECT_TRUE(std::filesystem::is_empty(path.parent_path()));
}

TEST_F(Wire, ADownloadStopsAtItsLengthOrItsBound) {
    // 262,144 bytes, or 16 of the pieces below.
    constexpr std::int64_t kBound = 256 << 10;
    const std::string piece(16 << 10, 'p'), chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
    const std::filesystem::path path = machine.files.publicPath("update.apk");
    // An answer to serve, and the highest number of bytes that may be reported as written for it.
    struct Case {
        std::string head, body;
        std::int64_t most;
    };
    // Without a length the bound applies. A stated length of 1000 holds even when the body comes
    // in chunks. A length of four times the bound is refused before anything is written.
    for (const Case& served : {
             Case{"HTTP/1.1 200 OK\r\n\r\n", piece, kBound},
             Case{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nTransfer-Encoding: chunked\r\n\r\n", chunk, 1000},
             Case{fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", 4 * kBound), piece, 0},
         }) {
        SCOPED_TRACE(served.head);
        Peer endless;
        endless.listen();
        std::int64_t written = 0;
        const Connection transfer = machine.http.download(
            endless.url(), path, [&](auto loaded, auto) { written = loaded; }, keep(), kBound);
        pollUntil([&] { return endless.heard().ends_with("\r\n\r\n"); });
        endless.say(served.head);
        // It streams for as long as the client reads, and ends only well past every bound.
        for (std::int64_t sent = 0; !response && sent < 8 * kBound; sent += std::ssize(served.body)) {
            const std::string_view body = served.body;
            std::size_t out = 0;
            // The peer may take just part of the piece when the connection is full, so out counts
            // what has gone and the rest is offered again. A response ends the wait, as the client
            // has then stopped reading.
            pollUntil([&] { return (out += endless.say(body.substr(out))) == body.size() || response; });
        }
        // Ends the chunked body properly, so that the failure cannot be put down to a missing last
        // chunk.
        endless.say("0\r\n\r\n");
        endless.hangUp();
        pollUntil([&] { return response.has_value(); });
        EXPECT_FALSE(response->ok());
        EXPECT_LE(written, served.most);
        EXPECT_TRUE(std::filesystem::is_empty(path.parent_path()));
    }
}

TEST_F(Wire, ATrickleEndsWhileASlowLinkGetsThrough) {
    // With the pause this makes 240 seconds for a full transfer, time enough for the rate to be
    // judged.
    constexpr int kRounds = 24;
    constexpr Millis kPause = 10s;
    const std::filesystem::path path = machine.files.publicPath("update.apk");
    // 600 bytes a minute, which ends, and 2 KiB a second, about twice the slowest rate that is allowed.
    for (const auto& [piece, getsThrough] : {std::pair(std::size_t{100}, false), {std::size_t{20 << 10}, true}}) {
        Peer slow;
        slow.listen();
        std::int64_t written = 0;
        const Connection transfer = machine.http.download(
            slow.url(), path, [&](auto loaded, auto) { written = loaded; }, keep());
        pollUntil([&] { return slow.heard().ends_with("\r\n\r\n"); });
        slow.say(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", piece * kRounds));
        for (int round = 1; round <= kRounds && !response; ++round) {
            slow.say(std::string(piece, 'p'));
            const auto sent = static_cast<std::int64_t>(piece) * round;
            // The clock may move on only when the piece has been written. Otherwise the ten
            // seconds could pass with the data still under way, and a good link would look
            // stalled.
            pollUntil([&] { return written == sent || response; });
            wait(kPause);
        }
        pollUntil([&] { return response.has_value(); });
        EXPECT_EQ(response->ok(), getsThrough) << piece;
        EXPECT_EQ(std::filesystem::exists(path), getsThrough);
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace talvero
