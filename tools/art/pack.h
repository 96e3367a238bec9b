#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/canvas.h"

namespace talvero::art {

/// The two looks of a button, tab or tick box: at rest, and pressed or selected.
struct Halves {
    Painter left, right;
};

/// Paints the moment `t` of an animation, from 0 up to but not including 1.
using Animation = std::function<void(Canvas&, double t)>;

struct ClipPlan {
    Size cell;
    Point anchor;
    int cells = 8;
    int framesPerCell = 2;
    std::vector<int> labels;  ///< when given, the first frame of each cell, in place of the two counts above
};

/// One file of the pack. The extension of its path decides between JPEG and PNG.
struct Picture {
    std::string path;
    Size size;
    Painter painter;
    std::vector<std::pair<std::string, std::string>> notes;  ///< PNG text chunks
};

/// "ui/game/icons/icon" + name.
std::string icon(std::string_view name);

/// The list of pictures that the tables fill.
class Pack {
public:
    void add(std::string path, Size size, Painter painter);
    void add(std::string path, Size half, Halves halves);
    /// A one-frame "bpng". Figures also name the corner of their 150 x 150 portrait.
    void sheet(std::string path, Size size, Point anchor, Painter painter, std::optional<Point> portrait = {});
    /// A "bswf".
    void clip(std::string path, ClipPlan plan, Animation animation);

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

}  // namespace talvero::art
