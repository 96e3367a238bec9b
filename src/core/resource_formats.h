#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace talvero {

/// One frame of a sheet or an animation.
struct GBitmapData {
    Picture bitmapdata;
    /// Where its top-left corner is drawn, from the owner's anchor.
    Point offset;
    /// In a creature's sheet, the corner of the portrait.
    Point offsetClip;
};

struct GBitmapDataSet {
    /// Never empty.
    std::vector<GBitmapData> bitmapdataSet;
    /// In an animation, the frame number at which each picture starts.
    std::vector<int> bitmapFrameIndex;
    int maxFrames = 1;
};

/// A loaded resource. A file that no pack can give arrives as a stand-in of its family.
struct LoadFile {
    std::string url;
    /// A picture, or the first frame of a sheet or an animation.
    Picture picture;
    /// "bpng", "bswf" and "uswf".
    std::shared_ptr<const GBitmapDataSet> frames;
    /// "txt".
    std::string text;
};

/// The text after the last dot.
std::string_view getFileType(std::string_view url);

/// `read` gives the file's bytes; it is kept, to read them again should the renderer lose its textures.
using FileReader = std::function<std::optional<std::string>()>;
std::optional<LoadFile> parseResource(const std::string& url, const FileReader& read);

/// Where the pack keeps the picture of each family that stands in for one that it lacks: "standin" of the same
/// folder and kind.
std::string standInPath(std::string_view url);
/// A family's stand-in as `url`, in a frame of `size`: a sheet stands on the same point, anything else is centred.
LoadFile fitted(const std::string& url, LoadFile standIn, std::optional<Size> size);
/// The last resort, when not even the family's stand-in can be read. Without a size, that of its family.
LoadFile standInFor(const std::string& url, std::optional<Size> size = {});

/// The size of each picture of the built pack: its table of "path", "w" and "h". Rows without a size are left out.
std::map<std::string, Size> parseSizes(std::string_view text);

using TextTableRow = std::map<std::string, std::string>;
/// Lines end in CR LF and hold values between tabs; the first one names the columns.
std::vector<TextTableRow> parseMapObject(std::string_view text);

}  // namespace talvero
