#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvero {

struct UpdateManifest {
    std::string version;
    std::string packageUrl;
};

/// The root's first two child elements, whatever their names; nothing for a text without them.
std::optional<UpdateManifest> readUpdateManifest(std::string_view xml);

/// Whether `offered` is newer than `own`. Only three dotted parts count; one that is missing or no number is 0.
bool checkVersionNew(std::string_view offered, std::string_view own);

}  // namespace talvero
