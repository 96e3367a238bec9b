// Usage: talvero-window-grab WINDOW FILE.png [EXPECTED.png]
// Saves what an X window shows. Given another picture of the same size, it also says how much of the two differs,
// and fails when that is more than scaling and smoothing could explain.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include "platform/pixels.h"

namespace talvero {
namespace {

/// A channel that is off by more than this is another picture, not another way of smoothing the same one.
constexpr int kChannelTolerance = 48;
constexpr double kMostThatMayDiffer = 0.01;

std::optional<Pixels> grab(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<Pixels> result;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        if (XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
            result.emplace(attributes.width, attributes.height);
            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                    result->row(y)[x] = 0xFF000000 | (XGetPixel(image, x, y) & 0xFFFFFF);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return result;
}

std::optional<Pixels> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return decodePicture(bytes);
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return gap;
}

int run(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: {} WINDOW FILE.png [EXPECTED.png]\n", argv[0]);
        return 2;
    }
    const std::optional<Pixels> shown = grab(std::strtoul(argv[1], nullptr, 0));
    if (!shown || !savePng(*shown, argv[2])) {
        fmt::print(stderr, "cannot grab window {} into {}\n", argv[1], argv[2]);
        return 2;
    }
    if (argc == 3) return 0;
    const std::optional<Pixels> expected = read(argv[3]);
    if (!expected || expected->width != shown->width || expected->height != shown->height) {
        fmt::print(stderr, "{} is not a {}x{} picture\n", argv[3], shown->width, shown->height);
        return 1;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown->data.size(); ++i)
        differing += channelGap(shown->data[i], expected->data[i]) > kChannelTolerance;
    const double share = static_cast<double>(differing) / static_cast<double>(shown->data.size());
    fmt::print("{:.2f}% of the window differs from {}\n", share * 100, argv[3]);
    return share <= kMostThatMayDiffer ? 0 : 1;
}

}  // namespace
}  // namespace talvero

int main(int argc, char** argv) {
    return talvero::run(argc, argv);
}
