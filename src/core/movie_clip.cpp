/*
 * Loads a clip's picture set once, then steps a counter through its frame numbers and maps each
 * number to a picture and its offset. Until the handler has set `bitmapSet_`, `update` and `show`
 * return without touching it.
 */
#include "core/movie_clip.h"

namespace talvero {

GMovieClip::GMovieClip(const std::string& url) {
    setMouseEnable(false, false);
    load(url, [this](const LoadFile& file) {
        bitmapSet_ = file.frames;
        show(1);
    });
}

void GMovieClip::update() {
    if (stopped_ || !loaded()) return;
    if (counter_ >= bitmapSet_->maxFrames) {
        counter_ = 1;
        // The callback may release this clip, which turns `self` null; going on would then use
        // dead members.
        const Ref<GMovieClip> self = *this;
        callIfSet(playOnceFunc);
        if (!self) return;
    }
    gotoAndPlay(counter_++);
}

void GMovieClip::gotoAndPlay(int frame) {
    play();
    show(frame);
}

void GMovieClip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void GMovieClip::show(int frame) {
    if (!loaded()) return;
    const GBitmapData& picture =
        bitmapSet_->bitmapdataSet[Util::getNearValueInVec(bitmapSet_->bitmapFrameIndex, frame)];
    bitmap_.setPicture(picture.bitmapdata);
    bitmap_.setPosition(picture.offset);
}

std::size_t Util::getNearValueInVec(const std::vector<int>& labels, int frame) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // With labels 1, 4 and 7, frame 5 lies between 4 and 7 and gives index 1.
        if (labels[i] == frame || (i + 1 < labels.size() && labels[i] < frame && frame < labels[i + 1])) return i;
    }
    return 0;
}

}  // namespace talvero
