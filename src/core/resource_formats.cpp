/*
 * Turns a file's bytes into a `LoadFile`, and builds a substitute of the same shape for when that
 * cannot be done. `parseResource` chooses by the url's extension: text, a plain picture, a sheet
 * cut by its header, or a clip cut by its header and labels, the headers being text stored inside
 * the PNG. Pictures made from a file carry a closure that reads and decodes it again, so each
 * holds a copy of the reader. The table functions at the end read tab-separated text, from which
 * the picture sizes come.
 */
#include "core/resource_formats.h"

#include <span>

#include "platform/numbers.h"
#include "platform/unicode.h"

namespace talvero {
namespace {

// Limits both a clip's frame count and its number of cells, whatever its header says.
constexpr int kMostFrames = 4096;

/// A missing or non-numeric field counts as 0.
std::vector<int> numbers(std::string_view text, std::size_t atLeast) {
    std::vector<int> values;
    for (const std::string_view field : split(text, ",")) {
        values.push_back(std::clamp(parseNumber(field).value_or(0), -kMaxPictureSide, kMaxPictureSide));
    }
    // Pads with zeros so that callers can index the fixed fields unchecked: "5,7" with `atLeast` 6
    // gives 5, 7, 0, 0, 0, 0.
    values.resize(std::max(values.size(), atLeast));
    return values;
}

Pixels decodeAgain(const FileReader& read) {
    return decodePicture(read().value_or("")).value_or(Pixels());
}

Picture allOf(Pixels whole, const FileReader& read) {
    // Taken first, because `whole` is moved away in the call below.
    const Size size{whole.width, whole.height};
    return Picture(
        size, [=] { return decodeAgain(read); }, std::move(whole));
}

Picture cutOut(const Pixels& whole, const FileReader& read, int x, int y, int w, int h) {
    // The closure keeps the reader and the rectangle, not the pixels, so restoring one cell
    // decodes the whole file again.
    const auto readAgain = [=] { return decodeAgain(read).cut(x, y, w, h); };
    return Picture({w, h}, readAgain, whole.cut(x, y, w, h));
}

/// The part of a cell that is not transparent, with a pixel around it for smoothing.
Rect inkOf(const Pixels& whole, int x, int y, int w, int h) {
    // The top byte of a pixel is its alpha.
    const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Rect ink;
    for (int line = 0; line < h; ++line) {
        const std::span row(whole.row(y + line) + x, static_cast<std::size_t>(w));
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        // The reverse search's `base()` is one past the last visible pixel: with pixels 3 to 7
        // showing, `first` is 3, `base()` is 8 and the width 5.
        ink = ink.united({first - row.begin(), line, std::find_if(row.rbegin(), row.rend(), shows).base() - first, 1});
    }
    // Clipping to the cell keeps the added margin from taking in pixels of a neighbouring cell.
    return ink.grown(1).intersected({0, 0, w, h});
}

/// "offX,offY,count,frameW[,clipX,clipY]": frames side by side.
GBitmapDataSet parseSheet(const std::string& url, std::string_view header, const Pixels& whole,
                          const FileReader& read) {
    const std::vector<int> fields = numbers(header, 6);
    const int count = fields[2], width = fields[3];
    // The slash put in front lets a top-level "role/" match as well as a nested "x/role/", while
    // "myrole/" does not.
    const bool hasPortrait = ("/" + url.substr(0, url.rfind('/') + 1)).ends_with("/role/");
    GBitmapDataSet sheet;
    // The header's count is only an upper limit: count 5 and width 100 in a picture 250 wide give
    // cells at 0, 100 and 200.
    for (int i = 0; i < count && width > 0 && i * width < whole.width; ++i) {
        sheet.bitmapdataSet.push_back({cutOut(whole, read, i * width, 0, width, whole.height),
                                       {-fields[0], -fields[1]},
                                       hasPortrait ? Point{fields[4], fields[5]} : Point{}});
    }
    return sheet;
}

/// "offX,offY,cellW,cellH,frames", and the labels' frame numbers: one cell for each label, row by row.
/// An effect's cells are large and mostly empty, and no layout depends on their size, so only their ink is kept.
GBitmapDataSet parseClip(const std::string& url, std::string_view header, std::string_view labels, const Pixels& whole,
                         const FileReader& read) {
    const std::vector<int> fields = numbers(header, 5);
    const int width = fields[2], height = fields[3];
    // At least 1, so even a header without a frame count gives a clip that can be stepped.
    GBitmapDataSet clip{.maxFrames = std::clamp(fields[4], 1, kMostFrames)};
    // Zero sides would divide by zero below; the empty clip makes `parseResource` fail instead.
    if (width <= 0 || height <= 0) return clip;
    // Only whole cells count. A picture narrower than one cell has 0 columns and 0 cells, so the
    // loop breaks before `cell % columns` could divide by zero.
    const int columns = whole.width / width, cells = columns * (whole.height / height);
    for (const int label : numbers(labels, 0)) {
        const int cell = static_cast<int>(clip.bitmapdataSet.size());
        if (cell >= std::min(cells, kMostFrames)) break;
        clip.bitmapFrameIndex.push_back(label);
        // With 3 columns of 100 by 80 cells, cell 4 is column 1 of row 1, at 100, 80.
        const int x = cell % columns * width, y = cell / columns * height;
        const Rect kept = url.starts_with("effect/") ? inkOf(whole, x, y, width, height) : Rect(0, 0, width, height);
        // The offset includes the trimmed margin, so the ink is drawn where the full cell would
        // have put it: ink at 20, 10 with an anchor of 50, 60 gives -30, -50.
        clip.bitmapdataSet.push_back({cutOut(whole, read, x + static_cast<int>(kept.x), y + static_cast<int>(kept.y),
                                             static_cast<int>(kept.w), static_cast<int>(kept.h)),
                                      kept.origin() - Point{fields[0], fields[1]}});
    }
    return clip;
}

// Needs at least one frame, as `front()` of an empty vector is undefined. The first picture is
// copied out before the set is moved into shared ownership.
LoadFile withFrames(const std::string& url, GBitmapDataSet frames) {
    Picture first = frames.bitmapdataSet.front().bitmapdata;
    return {url, std::move(first), std::make_shared<const GBitmapDataSet>(std::move(frames))};
}

bool isAnimation(std::string_view type) {
    return type == "bswf" || type == "uswf";
}

Size usualSize(std::string_view url) {
    if (url.starts_with("map/") || url.find('/') == url.npos) return {640, 960};
    if (url.starts_with("icon/")) return {100, 100};
    if (url.starts_with("ui/game/icons/")) return {236, 54};  // most of them are buttons
    return {160, 200};
}

}  // namespace

std::string_view getFileType(std::string_view url) {
    // Without a dot, `rfind` gives `npos`, which wraps to 0 on adding 1, so the whole url is
    // returned.
    return url.substr(url.rfind('.') + 1);
}

// Gives nothing when the file cannot be read, its picture cannot be decoded, or its header yields
// no frames.
std::optional<LoadFile> parseResource(const std::string& url, const FileReader& read) {
    const std::optional<std::string> bytes = read();
    if (!bytes) return std::nullopt;
    const std::string_view type = getFileType(url);
    if (type == "txt") return LoadFile{.url = url, .text = validUtf8(*bytes)};

    std::optional<Pixels> whole = decodePicture(*bytes);
    if (!whole) return std::nullopt;
    if (type != "bpng" && !isAnimation(type)) return LoadFile{url, allOf(std::move(*whole), read)};

    const auto text = [&](std::string_view key) { return pngText(*bytes, key).value_or(""); };
    GBitmapDataSet frames = type == "bpng" ? parseSheet(url, text("sheet"), *whole, read)
                                           : parseClip(url, text("clip"), text("labels"), *whole, read);
    if (frames.bitmapdataSet.empty()) return std::nullopt;
    return withFrames(url, std::move(frames));
}

std::string standInPath(std::string_view url) {
    // "role/7.bpng" becomes "role/standin.bpng"; a url without a slash gives a bare file name.
    return std::string(url.substr(0, url.rfind('/') + 1)) + "standin." + std::string(getFileType(url));
}

LoadFile fitted(const std::string& url, LoadFile standIn, std::optional<Size> size) {
    standIn.url = url;
    if (!size || *size == standIn.picture.size() || isAnimation(getFileType(url))) return standIn;
    // For a 100 by 120 picture in a 160 by 200 frame the shift is 30 across, and down 80 when
    // standing or 40 when centred.
    const auto shift = [&](const Picture& picture, bool standing) {
        const double spare = size->h - picture.height();
        return Point((size->w - picture.width()) / 2, standing ? spare : spare / 2);
    };
    const auto framed = [&](const Picture& picture, Point by) {
        return picture.part({-by.x, -by.y, size->w, size->h});
    };
    if (!standIn.frames) return {url, framed(standIn.picture, shift(standIn.picture, false))};
    GBitmapDataSet frames = *standIn.frames;
    for (GBitmapData& frame : frames.bitmapdataSet) {
        const Point by = shift(frame.bitmapdata, true);
        // The offset moves back by as much as the picture moved in, so the anchor stays on the
        // same point: -50, -120 shifted by 30, 80 becomes -80, -200. The portrait corner is
        // measured inside the picture, so it moves along with it.
        frame = {framed(frame.bitmapdata, by), frame.offset - by, frame.offsetClip + by};
    }
    return withFrames(url, std::move(frames));
}

LoadFile standInFor(const std::string& url, std::optional<Size> known) {
    const std::string_view type = getFileType(url);
    if (type == "txt") return {url};
    const Size size = known.value_or(usualSize(url));
    // The same colour, opaque for a jpg and partly transparent for the other kinds.
    const std::uint32_t parchment = type == "jpg" ? 0xFFD9C49A : 0x60D9C49A;
    const Picture blank(size, [=] { return Pixels(static_cast<int>(size.w), static_cast<int>(size.h), parchment); });
    if (type != "bpng" && !isAnimation(type)) return {url, blank};
    constexpr int kStandInFrames = 8;
    // The anchor is the middle of the bottom edge: 160 by 200 gives -80, -200. An animation has a
    // single picture labelled 1 but 8 frames, so a clip still steps through 1 to 7 before it
    // reports the end.
    return withFrames(url, {{{blank, {-size.w / 2, -size.h}}}, {1}, isAnimation(type) ? kStandInFrames : 1});
}

std::map<std::string, Size> parseSizes(std::string_view text) {
    std::map<std::string, Size> sizes;
    for (const TextTableRow& row : parseMapObject(text)) {
        const auto side = [&](const std::string& key) {
            const auto found = row.find(key);
            const std::optional<int> value = found == row.end() ? std::nullopt : parseNumber(found->second);
            // An empty optional compares as less than 0, so a missing or non-numeric side is
            // refused here too.
            return value > 0 && value <= kMaxPictureSide ? value : std::nullopt;
        };
        const auto path = row.find("path");
        // `emplace` keeps the first row when a path is repeated.
        if (path != row.end() && side("w") && side("h")) sizes.emplace(path->second, Size(*side("w"), *side("h")));
    }
    return sizes;
}

std::vector<TextTableRow> parseMapObject(std::string_view text) {
    const std::vector<std::string_view> lines = split(text, "\r\n");
    // `front()` relies on `split` giving at least one piece.
    const std::vector<std::string_view> columns = split(lines.front(), "\t");
    std::vector<TextTableRow> rows;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::vector<std::string_view> values = split(*line, "\t");
        TextTableRow& row = rows.emplace_back();
        // A short line leaves its last columns out of the row and surplus values are dropped, so
        // readers must look a column up with `find` rather than assume it.
        for (std::size_t i = 0; i < std::min(columns.size(), values.size()); ++i)
            row[std::string(columns[i])] = values[i];
    }
    return rows;
}

}  // namespace talvero
