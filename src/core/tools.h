#pragma once

#include "platform/picture.h"

/// The three-slice stretch: a picture keeps its edges, and a thin band between them is repeated.
namespace talvero::Tools {

/// The columns or rows `begin` to `end` - 1.
struct Band {
    int begin = 0, end = 0;
};

/// Uses the source's top `size.h` rows.
Picture getCurBitmapData_X(const Picture& source, Size size, Band columns);
/// Never shorter than the source. Reads from its column `columnOffset` on.
Picture getCurBitmapData_Y(const Picture& source, Size size, Band rows, int columnOffset = 0);
Picture getCurBitmapData_XY(const Picture& source, Size size, Band rows, Band columns);

}  // namespace talvero::Tools
