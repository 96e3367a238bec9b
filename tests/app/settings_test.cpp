/*
 * Checks how the command line and the settings file become one set of settings, and what a user
 * sees when either is wrong. The tests go through parse(), which yields either a CommandLine or an
 * exit code. The failing runs are wrapped in a capture of the error stream, so that the message
 * can be examined along with the code.
 */
#include "app/settings.h"

#include <chrono>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/unicode.h"

namespace talvero {
namespace {

// Takes the flags by value, because the program name has to be put in front of them, where main()
// would have it too.
std::variant<CommandLine, int> parse(std::vector<const char*> flags) {
    flags.insert(flags.begin(), "talvero");
    return parseCommandLine(static_cast<int>(flags.size()), flags.data(), Program::Client);
}

TEST(Settings, FlagsOverrideTheFile) {
    const std::string file = testing::TempDir() + "talvero-settings-test.toml";
    // Some editors begin the file with a byte order mark.
    for (const std::string_view start : {"", "\xEF\xBB\xBF"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // parse() opens it. The second round truncates what the first one wrote.
        std::ofstream(file) << start
                            << "probe-url = \"https://a.test/\"\naccount-host = \"https://b.test/\"\n"
                               "bulletin-host=http://c.test\nsize = \"100x200\"\nchannel-game-id = 7\n";
        const auto result = parse({"--config", file.c_str(), "--size", "480x720"});
        ASSERT_TRUE(std::holds_alternative<CommandLine>(result)) << start.size();
        const Settings& settings = std::get<CommandLine>(result).settings;
        // The account host loses its closing slash while the probe URL keeps its own, and the
        // bulletin host is accepted without quotes or blanks around the equals sign.
        EXPECT_EQ(std::tie(settings.probeUrl, settings.accountHost, settings.bulletinHost, settings.channel.gameId),
                  std::tuple("https://a.test/", "https://b.test", "http://c.test", 7));
        EXPECT_EQ(settings.size, Size(480, 720));
    }
    std::remove(file.c_str());
}

TEST(Settings, ABadOneEndsWithOneLineThatNamesIt) {
    const std::string badLine = testing::TempDir() + "talvero-bad-line.toml";
    std::ofstream(badLine) << "probe-url = \"https://a.test/\"\nsize\u009B[2J = \"1x1\"\n";
    // Each case pairs the flags with a text that the message must contain. The size and resources
    // cases lack an account host too, yet the bad value is what gets named.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "--account-host"},
        {{"--account-host", "ftp://x"}, "--account-host"},
        {{"--size", "640x0"}, "--size"},
        {{"--resources", "/no/such/folder"}, "--resources"},
        {{"--config", "/no/such/file"}, "/no/such/file"},
        {{"--veteran"}, "--veteran"},
        // Control bytes are shown escaped, so that a name cannot steer the terminal or add lines.
        {{"--config", "/no/\x1B[2J\nsuch"}, "/no/\\x1B[2J\\x0Asuch"},
        {{"--config", "/no/\u009B2J\u0085such"}, "/no/\\x9B2J\\x85such"},
        {{"--config", badLine.c_str()}, "size\\x9B[2J"},
        // A broken sequence, which a terminal in another encoding may take for a control, is shown as U+FFFD.
        {{"--config", "/no/\x9B[2Jsuch"}, "/no/\uFFFD[2Jsuch"},
        // The controls that would reorder the rest of the line, and the separators that would break it, are escaped.
        {{"--config", "/no/\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202Ehcus"},
         "/no/\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D\\u202Ehcus"},
        {{"--config", "/no/\u2066\u2067\u2068\u2069such"}, "/no/\\u2066\\u2067\\u2068\\u2069such"},
        {{"--config", "/no/\u2028such\u2029"}, "/no/\\u2028such\\u2029"},
    };
    // Works on decoded characters: among raw bytes, a continuation byte such as 0x9B in an
    // ordinary character would look like a control.
    const auto steers = [](char32_t code) {
        return code < ' ' || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
               (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    };
    for (const auto& [flags, named] : cases) {
        testing::internal::CaptureStderr();
        const auto result = parse(flags);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::get<int>(result), 0);
        EXPECT_THAT(said, testing::HasSubstr(named));
        // The line's own end is the only control in it.
        EXPECT_TRUE(said.ends_with('\n')) << said;
        EXPECT_EQ(std::ranges::count_if(toCharacters(said), steers), 1) << said;
    }
    std::remove(badLine.c_str());
}

TEST(Settings, AFileThatIsEndlessOrHugeIsRefusedUnread) {
    const std::string huge = testing::TempDir() + "talvero-huge-settings.toml";
    // 5 << 20 is 5,242,880 digits, so this regular file is a little over 5 MiB, while /dev/zero
    // has no end, and a reader that waits for one would hang.
    std::ofstream(huge) << "chat-group = \"" << std::string(5 << 20, '1') << "\"\n";
    for (const std::string& file : {std::string("/dev/zero"), huge}) {
        const auto started = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        const auto result = parse({"--config", file.c_str()});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << file;
        EXPECT_EQ(std::get<int>(result), 2) << file;
        EXPECT_THAT(said, testing::StartsWith("talvero: --config: must be")) << said;
    }
    std::remove(huge.c_str());
}

}  // namespace
}  // namespace talvero
