#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/channel.h"
#include "platform/geometry.h"

namespace talvero {

/// What the command line and the settings file say; see docs/settings.md.
struct Settings {
    std::string probeUrl;
    /// Bases without a trailing slash, such as "http://127.0.0.1:8080".
    std::string accountHost, bulletinHost;
    ChannelIds channel;
    std::string portalUrl;
    std::string chatGroup;
    std::string resources, dataDir;
    std::optional<Size> size;
    bool verbose = false;
};

struct AppConfig : Singleton<AppConfig> {
    // The design surface, which is stretched to the screen.
    static constexpr int AppW = 640, AppH = 960;
    static constexpr int AppHALFW = AppW / 2, AppHALFH = AppH / 2;
    /// Selects the names of the update manifests.
    static constexpr int AppVERSIONL = 1;
    /// The client version of the login message.
    static constexpr int AppCURVERSION = 0x01000201;

    // The stage, in device pixels.
    int AppREALW = 0, AppREALH = 0;
    std::string APP_IMEI;
    Settings settings;
};

constexpr Size kSurface{AppConfig::AppW, AppConfig::AppH};

}  // namespace talvero
