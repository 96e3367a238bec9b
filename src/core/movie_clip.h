#pragma once

#include "core/sprite.h"

namespace talvero {

/// Plays an animation, one picture for each frame label, about its own origin. Clips of one path share their pictures.
/// It takes no input, and does nothing until its file has arrived.
class GMovieClip : public Fluent<GMovieClip, GSprite> {
public:
    explicit GMovieClip(const std::string& url);

    bool loaded() const { return bitmapSet_ != nullptr; }
    void play() { stopped_ = false; }
    void stop() { stopped_ = true; }
    /// One step; the owner calls it once a frame. A clip of F frames shows 1 to F - 1 and starts over.
    void update();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// Called each time it has played through. It may release the clip.
    Action playOnceFunc;

private:
    void show(int frame);

    GBitmap& bitmap_ = add<GBitmap>();
    std::shared_ptr<const GBitmapDataSet> bitmapSet_;
    int counter_ = 1;
    bool stopped_ = true;
};

namespace Util {

/// The index of the label that a frame belongs to. A frame after the last label, like one before the first, gives 0.
std::size_t getNearValueInVec(const std::vector<int>& labels, int frame);

}  // namespace Util
}  // namespace talvero
