#pragma once

#include "core/bitmap.h"

namespace talvero {

/// A full-screen backdrop. They are large and rarely wanted twice running, so it frees its file when it goes.
class Map : public GBitmap {
public:
    explicit Map(const std::string& url) { load(url); }
    ~Map() override;
};

}  // namespace talvero
