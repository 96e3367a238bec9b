#include "core/frames.h"

#include "core/game_config.h"
#include "core/resource_formats.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace talvero {

Picture Frames::getQualityFrame(int index) {
    constexpr int kSide = 100;
    if (index < 0 || index >= GameConfig::ORANGE_HIGH_COLOR) return {};
    return embedded("QualityBlock").part({index * kSide, 0, kSide, kSide});
}

Picture Frames::embedded(const std::string& name) {
    Picture& picture = getInstance().pictures_[name];
    if (picture) return picture;
    const std::string file = name + ".png";
    std::optional<LoadFile> read =
        parseResource(file, [path = platform().files.embeddedPath(file)] { return readFile(path); });
    if (!read) warn("IO错误：   embedded/" + file);
    return picture = read ? read->picture : standInFor(file).picture;
}

}  // namespace talvero
