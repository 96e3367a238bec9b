/*
 * Checks the readers of the JSON account and bulletin replies and of the XML update manifest,
 * along with the version comparison. The readers are held to leniency about types and missing
 * fields, but text that is no reply at all must give no value. A refused or incomplete reply still
 * yields a record, one whose empty fields callers can tell from success.
 */
#include "protocol/account.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/update_manifest.h"

namespace talvero {
namespace {

// Unwraps a reply that is expected to be of type Reply. Both value() and std::get throw, on
// unreadable text and on another kind of reply respectively, so either mistake fails the calling
// test.
template <class Reply>
Reply read(std::string_view text) {
    return std::get<Reply>(readAccountReply(text).value());
}

TEST(AccountReplies, NumbersAndTextsAreInterchangeable) {
    // Numbers become text and text becomes numbers as the field needs: id 5 is read as "5" and
    // port "9001" as 9001. The key is spelled platfrom in the reply and must stay so. The second
    // entry lacks most fields and still counts.
    const auto login = read<ServerListRecord>(R"({"cmdType":"userLogin","code":"0","userID":77,"sign":"s","platfrom":3,
        "list":[{"id":5,"ip":"a.example","port":"9001","name":"一区","client":"http://u/"},{"id":"b","port":2}]})");
    EXPECT_EQ(std::tie(login.userID, login.sign, login.platformId), std::tuple("77", "s", "3"));
    ASSERT_EQ(login.servers.size(), 2u);
    const ServerEntry& first = login.servers[0];
    EXPECT_EQ(std::tie(first.id, first.ip, first.port, first.name, first.client),
              std::tuple("5", "a.example", 9001, "一区", "http://u/"));

    EXPECT_EQ(read<OrderReply>(R"({"cmdType":"orderID","orderID":12})").orderID, "12");
    EXPECT_EQ(read<ChargeReply>(R"({"cmdType":"confirmUser","chargeCode":"2"})").chargeCode, 2);
    const auto notice = readBulletinReply(R"({"cmdType":"view","maintain":"1","bullent":"维护","jump":3})").value();
    EXPECT_EQ(std::tie(notice.maintain, notice.bullent, notice.jump), std::tuple(true, "维护", 3));
}

TEST(AccountReplies, RefusalsAndMissingFieldsAreNoSuccess) {
    // A code of 1 empties the list whether sent as a number or as text. The others have a list
    // that is absent, empty, an object, or an array without a single object in it.
    for (const char* rest : {R"("code":1,"list":[{}])", R"("code":"1","list":[{}])", R"("code":0)", R"("list":[])",
                             R"("list":{"a":{}})", R"("list":[1,null,"x",[]])"}) {
        EXPECT_TRUE(read<ServerListRecord>(fmt::format(R"({{"cmdType":"userLogin",{}}})", rest)).servers.empty())
            << rest;
    }
    // The order number is dropped although it was sent, because the code marks a refusal.
    EXPECT_EQ(read<OrderReply>(R"({"cmdType":"orderID","code":1,"orderID":"7"})").orderID, "");
    EXPECT_EQ(read<OrderReply>(R"({"cmdType":"orderID","orderID":[]})").orderID, "");
    // The field stays unset, so a missing code cannot be mistaken for a code of 0.
    EXPECT_FALSE(read<ChargeReply>(R"({"cmdType":"confirmUser"})").chargeCode);
    EXPECT_FALSE(readBulletinReply(R"({"cmdType":"view"})").value().maintain);

    // The last text nests 100,000 arrays, which must be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(R"(["cmdType"])"),
                                    std::string(R"({"cmdType":{}})"), std::string(100'000, '[')}) {
        EXPECT_FALSE(readAccountReply(text));
        EXPECT_FALSE(readBulletinReply(text));
    }
}

TEST(UpdateManifest, IsReadByPosition) {
    // The first child gives the version and the second the address, whatever their tags are. The
    // comment is skipped, the white space around 1.0.3 is trimmed and &amp; is decoded.
    const auto manifest =
        readUpdateManifest("<?xml version='1.0'?><r><!-- c --><a> 1.0.3\n</a><b>http://h/?a&amp;b</b></r>");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(std::tie(manifest->version, manifest->packageUrl), std::tuple("1.0.3", "http://h/?a&b"));
    // The last text holds both values but never closes its root, as a download cut short would,
    // and is refused.
    for (const char* broken : {"", "ok", "<r><a>1</a></r>", "<r><a>1</a><b>u</b>"}) {
        EXPECT_FALSE(readUpdateManifest(broken)) << broken;
    }
}

TEST(UpdateManifest, VersionsCompareAsThreeNumbers) {
    const struct {
        const char *offered, *own;
        bool newer;
    } cases[] = {{"1.0.3", "1.0.2", true}, {"1.0.2.9", "1.0.2", false}, {"1.1", "1.0.9", true},
                 {"1.0", "1.0.0", false},  {"2.0.0", "10.0.0", false},  {"1.x.1", "1.0.0", true}};
    for (const auto& [offered, own, newer] : cases) EXPECT_EQ(checkVersionNew(offered, own), newer) << offered;
}

}  // namespace
}  // namespace talvero
