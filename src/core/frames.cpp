/*
 * Reads embedded pictures on first use and keeps them, apart from the loader's cache.
 */
#include "core/frames.h"

#include "core/game_config.h"
#include "core/load_manager.h"

namespace talvero {

Picture Frames::getQualityFrame(int index) {
    constexpr int kSide = 100;
    // Accepts 0 to 6; index 2 cuts the square starting at x 200.
    if (index < 0 || index >= GameConfig::ORANGE_HIGH_COLOR) return {};
    return embedded("QualityBlock").part({index * kSide, 0, kSide, kSide});
}

Picture Frames::embedded(const std::string& name) {
    Picture& picture = getInstance().pictures_[name];
    if (!picture) picture = LoadManager::getInstance().read("embedded/" + name + ".png").picture;
    return picture;
}

}  // namespace talvero
