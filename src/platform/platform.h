#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/channel.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/tcp.h"
#include "platform/timers.h"

namespace talvero {

/// Everything that the client asks of the machine. The program makes one, before the client and for longer.
/// A phone package puts its own `channel` and `extension` in place of the local ones.
struct Platform {
    Platform(Files folders, Device& host, std::unique_ptr<Audio> speaker);
    ~Platform();

    Files files;
    Device& device;
    std::unique_ptr<Audio> audio;
    Timers timers;
    Fonts fonts{files.embeddedPaths("ShaoER.ttf")};
    Network network{timers};
    Http http{timers};
    std::unique_ptr<ChannelSdk> channel = std::make_unique<LocalChannel>(timers);
    std::unique_ptr<DeviceExtension> extension = std::make_unique<LocalDeviceExtension>();
};

Platform& platform();

}  // namespace talvero
