#include "app/settings.h"

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/device.h"
#include "platform/numbers.h"
#include "platform/pixels.h"
#include "platform/unicode.h"

namespace talvero {
namespace {

/// Far more than any real settings file, and little enough to read at once.
constexpr std::uintmax_t kMaxConfigBytes = 1 << 20;

/// Runs before the file is read, so that a device or an endless file is refused instead of read for ever.
std::string checkConfigFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "";  // the reader names the missing file itself
    if (!fs::is_regular_file(status)) return "must be a regular file";
    const std::uintmax_t bytes = fs::file_size(path, error);
    return !error && bytes <= kMaxConfigBytes ? "" : "must be a file of at most 1 MiB";
}

/// Some editors begin a UTF-8 file with a byte order mark, which would otherwise stick to the first key.
class ConfigFile : public CLI::ConfigTOML {
public:
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        constexpr std::string_view kMark = "\xEF\xBB\xBF";
        std::string start(kMark.size(), '\0');
        if (!input.read(start.data(), static_cast<std::streamsize>(start.size())) || start != kMark) {
            input.clear();
            input.seekg(0);
        }
        return CLI::ConfigTOML::from_config(input);
    }
};

std::optional<Size> parseSize(std::string_view text) {
    const std::vector<std::string_view> sides = split(text, "x");
    const int width = parseNumber(sides.front()).value_or(0), height = parseNumber(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide)
        return std::nullopt;
    return Size{width, height};
}

void declareFlags(CLI::App& app, Settings& settings, std::string& size) {
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const auto address = [&app](const std::string& flag, std::string& value, const std::string& help) {
        app.add_option(flag, value, help)->type_name("URL")->check([](const std::string& url) {
            return isWebAddress(url) && !url.ends_with("://") ? "" : "must be an http:// or https:// address";
        });
    };
    address("--probe-url", settings.probeUrl, "A page that answers when the device is online");
    address("--account-host", settings.accountHost, "The account server's base address");
    address("--bulletin-host", settings.bulletinHost, "The bulletin service's base address");
    address("--portal-url", settings.portalUrl, "The page that the options screen opens");
    app.add_option("--chat-group", settings.chatGroup, "The players' chat group number");
    app.add_option("--channel-game-id", settings.channel.gameId, "The game's id at the channel");
    app.add_option("--channel-developer-id", settings.channel.developerId, "The developer's id at the channel");
    app.add_option("--channel-server-id", settings.channel.serverId, "The server's id at the channel");
    address("--channel-notify-url", settings.channel.notifyUrl, "Where the channel reports payments");
    app.add_option("--resources", settings.resources, "Another resource pack")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", settings.dataDir, "Where the client keeps its own files");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->check([](const std::string& text) {
        return parseSize(text) ? "" : "must be a width and a height, such as 480x720";
    });
    app.add_flag("--verbose", settings.verbose, "Show the debug print");
    app.config_formatter(std::make_shared<ConfigFile>());
    app.set_config("--config", "", "A file of the same keys, as key = \"value\"")->check(checkConfigFile);
    app.allow_config_extras(CLI::config_extras_mode::error);
}

/// Those that reorder how a terminal shows the rest of the line, and the line and paragraph separators, which may
/// break it.
bool isLayoutControl(char32_t character) {
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// The reason may quote a flag or a line of the settings file, which must not steer the terminal or break the line.
/// So control characters are shown escaped, the C1 ones (some terminals obey U+009B as ESC [), the bidirectional
/// ones and the separators too, and a broken sequence, which a terminal in another encoding might read as a
/// control, as U+FFFD.
std::string printable(std::string_view text) {
    std::string shown;
    for (const char32_t character : toCharacters(text)) {
        const auto code = static_cast<unsigned>(character);
        if (character < ' ' || (character >= 0x7F && character <= 0x9F))
            shown += fmt::format("\\x{:02X}", code);
        else if (isLayoutControl(character))
            shown += fmt::format("\\u{:04X}", code);
        else
            shown += toUtf8(std::u32string_view(&character, 1));
    }
    return shown;
}

int refuse(std::string_view program, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", program, printable(reason));
    return 2;
}

}  // namespace

std::variant<CommandLine, int> parseCommandLine(int argc, const char* const* argv, Program program) {
    CommandLine line;
    Settings& settings = line.settings;
    std::string size;
    CLI::App app("Talvero (岚珀纪)", program == Program::Client ? "talvero" : "talvero-drive");
    declareFlags(app, settings, size);
    if (program == Program::Driver)
        app.add_flag("--veteran", line.veteran, "Start the sandbox with a high-level player");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::Error& error) {
        return refuse(app.get_name(), error.what());
    }

    settings.size = parseSize(size);
    for (std::string* base : {&settings.accountHost, &settings.bulletinHost}) {
        while (base->ends_with('/')) base->pop_back();
    }
    if (program == Program::Driver && settings.accountHost.empty()) return line;
    for (const auto& [flag, value] : {std::pair{"--account-host", &settings.accountHost},
                                      {"--bulletin-host", &settings.bulletinHost},
                                      {"--probe-url", &settings.probeUrl}}) {
        if (value->empty()) return refuse(app.get_name(), fmt::format("{} is required", flag));
    }
    return line;
}

}  // namespace talvero
