/*
 * Loads a picture through the shared loader and shows it, cropped to any region, when the answer
 * comes.
 */
#include "core/bitmap.h"

#include "core/load_manager.h"

namespace talvero {

GBitmap& GBitmap::load(const std::string& url, std::optional<Rect> region) {
    url_ = url;
    loading_ = LoadManager::getInstance().addLoadFile(
        url, [this, region](const LoadFile& file) { setPicture(region ? file.picture.part(*region) : file.picture); });
    return *this;
}

}  // namespace talvero
