/*
 * Supplies the build's version text and recognises an iPhone by its system name.
 */
#include "platform/device.h"

#include "platform/numbers.h"

namespace talvero {

std::string Device::applicationVersion() {
    return TALVERO_VERSION;
}

bool Device::onIPhone() const {
    return split(systemName(), " ").front() == "iPhone";
}

}  // namespace talvero
