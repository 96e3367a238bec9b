#pragma once

#include <string>

#include "display/bitmap.h"

namespace talvero {

/// A picture that can load itself. Until the file has arrived it shows nothing new.
class GBitmap : public Fluent<GBitmap, Bitmap> {
public:
    explicit GBitmap(Picture picture = {}) : Fluent(std::move(picture)) {}

    /// Only the path that was asked for last is shown; of a sheet, its first frame. With a `region`, only that part.
    GBitmap& load(const std::string& url, std::optional<Rect> region = {});
    const std::string& url() const { return url_; }

    GBitmap& sized(Size size) {
        setSize(size);
        return *this;
    }
    GBitmap& covering(const Rect& area) { return at(area.origin()).sized(area.size()); }

private:
    std::string url_;
    Connection loading_;
};

}  // namespace talvero
