/*
 * Records pictures as a path, a size, a painter and text notes; no painting happens until a stored
 * painter is run. Button pairs and animations become one painter that divides its canvas into
 * cells and runs a smaller painter in each. Those painters run long after the calls here have
 * returned, so they hold copies of all they need.
 */
#include "art/pack.h"

#include <algorithm>

#include <fmt/format.h>

namespace talvero::art {
namespace {

constexpr int kWidestClip = 2048;

// The clip keeps shadows and glows from spilling into the neighbouring cell.
void paintCell(Canvas& canvas, Box cell, const Painter& painter) {
    canvas.clipped(cell, [&](Canvas&) { canvas.paint(cell, painter); });
}

std::string wholePixels(Point point) {
    return fmt::format("{},{}", std::lround(point.x), std::lround(point.y));
}

}  // namespace

std::string icon(std::string_view name) {
    return fmt::format("ui/game/icons/icon{}", name);
}

void Pack::add(std::string path, Size size, Painter painter) {
    pictures_.push_back({std::move(path), size, std::move(painter)});
}

void Pack::add(std::string path, Size half, Halves halves) {
    add(std::move(path), {2 * half.w, half.h}, [=](Canvas& canvas) {
        paintCell(canvas, Box(0, 0, half.w, half.h), halves.left);
        paintCell(canvas, Box(half.w, 0, half.w, half.h), halves.right);
    });
}

// Anchor 75,120 and width 150 give the note "75,120,1,150"; a portrait corner adds two more
// numbers.
void Pack::sheet(std::string path, Size size, Point anchor, Painter painter, std::optional<Point> portrait) {
    std::string note = fmt::format("{},1,{}", wholePixels(anchor), size.w);
    if (portrait) note += "," + wholePixels(*portrait);
    pictures_.push_back({std::move(path), size, std::move(painter), {{"sheet", note}}});
}

// Needs at least one cell, from the labels or the count, and a cell width above zero. Eight cells
// of two frames get the labels 1, 3, up to 15, and so 16 frames.
void Pack::clip(std::string path, ClipPlan plan, Animation animation) {
    if (plan.labels.empty()) {
        for (int i = 0; i < plan.cells; ++i) plan.labels.push_back(1 + i * plan.framesPerCell);
    }
    const Size cell = plan.cell;
    const int cells = static_cast<int>(plan.labels.size());
    // Cells 300 wide fit six to a row, so eight of them make a picture of 1800 pixels and two
    // rows. A cell wider than the limit still gets a column.
    const int columns = std::clamp(kWidestClip / cell.w, 1, cells);
    // Playback stops one short of the frame count, and frames beyond the last label would show the first cell.
    const int frames = plan.labels.back() + 1;
    const auto paintCells = [=](Canvas& canvas) {
        for (int i = 0; i < cells; ++i) {
            // Cells run row by row. With eight, the last is painted at 0.875, so a looping
            // animation does not show its first moment twice.
            paintCell(canvas, Box(i % columns * cell.w, i / columns * cell.h, cell.w, cell.h),
                      [&](Canvas& part) { animation(part, static_cast<double>(i) / cells); });
        }
    };
    pictures_.push_back({std::move(path),
                         {columns * cell.w, (cells + columns - 1) / columns * cell.h},
                         paintCells,
                         {{"clip", fmt::format("{},{},{},{}", wholePixels(plan.anchor), cell.w, cell.h, frames)},
                          {"labels", fmt::format("{}", fmt::join(plan.labels, ","))}}});
}

}  // namespace talvero::art
