#include "platform/device.h"

namespace talvero {

std::string Device::applicationVersion() {
    return TALVERO_VERSION;
}

}  // namespace talvero
