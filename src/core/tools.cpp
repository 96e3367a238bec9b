/*
 * Resizes pictures by repeating a band of lines while the edges on both sides keep their size.
 * `stretched` works out the source line for each result line, and `stretch` applies it to rows and
 * columns when the pixels are asked for, not when the picture is made.
 */
#include "core/tools.h"

namespace talvero::Tools {
namespace {

/// For each of `length` result lines, the source line that it shows.
std::vector<int> stretched(int length, int sourceLength, Band band) {
    const int farEdge = std::max(0, sourceLength - band.end);
    std::vector<int> lines(length);
    for (int i = 0; i < length; ++i) {
        if (i >= length - farEdge) {
            lines[i] = sourceLength - (length - i);
        } else {
            lines[i] = i < band.begin ? i : band.begin + (i - band.begin) % std::max(1, band.end - band.begin);
        }
    }
    return lines;
}

/// Without a band, that direction is only cut.
Picture stretch(const Picture& source, Size size, std::optional<Band> rows, std::optional<Band> columns) {
    if (rows) size = {std::max(size.w, 1.0), std::max({size.h, source.height(), 1.0})};
    // Takes the size as `Picture` itself reports it, so the pixels made below match it.
    size = Picture(size, nullptr).size();
    return Picture(size, [=] {
        const Pixels from = source.pixels();
        Pixels to(static_cast<int>(size.w), static_cast<int>(size.h));
        // A band starting at the size limit is never reached, so each line shows the source line
        // of the same number.
        const Band unstretched{kMaxPictureSide, kMaxPictureSide};
        const std::vector<int> xs = stretched(to.width, from.width, columns.value_or(unstretched));
        const std::vector<int> ys = stretched(to.height, from.height, rows.value_or(unstretched));
        for (int y = 0; y < to.height; ++y) {
            // A band one line high repeats a single source row, so the finished row is copied
            // instead of sampled again.
            if (y > 0 && ys[y] == ys[y - 1]) {
                std::copy_n(to.row(y - 1), to.width, to.row(y));
            } else {
                std::transform(xs.begin(), xs.end(), to.row(y), [&](int x) { return from.at(x, ys[y]); });
            }
        }
        return to;
    });
}

}  // namespace

Picture getCurBitmapData_X(const Picture& source, Size size, Band columns) {
    return stretch(source, size, std::nullopt, columns);
}

Picture getCurBitmapData_Y(const Picture& source, Size size, Band rows, int columnOffset) {
    return stretch(source.part({columnOffset, 0, size.w, source.height()}), size, rows, std::nullopt);
}

Picture getCurBitmapData_XY(const Picture& source, Size size, Band rows, Band columns) {
    return stretch(source, size, rows, columns);
}

}  // namespace talvero::Tools
