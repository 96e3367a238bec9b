/*
 * Turns a picture's painter into an image file. render() allocates one pixel buffer, paint() lets
 * Cairo draw into it, and then writePng() or writeJpeg() reads the same memory row by row. The
 * buffer belongs to render() and outlives the Cairo surface, which just borrows it. writePng()
 * rewrites the pixels in place, so afterwards they are no longer in Cairo's format.
 */
#include "art/render.h"

#include <bit>
#include <cstdio>
#include <memory>
#include <span>

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>

namespace talvero::art {
namespace {

static_assert(std::endian::native == std::endian::little, "Cairo's pixels are handed on as B, G, R, A bytes");

constexpr int kJpegQuality = 90;

using Pixels = std::span<std::uint32_t>;

// The row number is widened before the multiplication, so the product does not overflow int in a
// large picture. The buffer must not be empty, which render() ensures by refusing sizes of zero or
// less.
unsigned char* rowOf(Pixels pixels, Size size, int y) {
    return reinterpret_cast<unsigned char*>(&pixels[static_cast<std::size_t>(y) * size.w]);
}

/// Cairo multiplies colours by their alpha; PNG does not.
void straighten(Pixels pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 would divide by zero, and 255 leaves the colours as they are.
        if (alpha == 0 || alpha == 255) continue;
        // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel larger
        // than its alpha from spilling into the next one.
        const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

// Both libraries end the program with a message of their own when writing fails.
void writePng(const Picture& picture, Pixels pixels, std::FILE* file) {
    straighten(pixels);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, picture.size.w, picture.size.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The pair is copied because png_text wants writable pointers. libpng keeps its own copy of
    // both strings, so these locals may go.
    for (auto [key, value] : picture.notes) {
        const png_text chunk{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = value.data()};
        png_set_text(png, info, &chunk, 1);
    }
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < picture.size.h; ++y) png_write_row(png, rowOf(pixels, picture.size, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void writeJpeg(Size size, Pixels pixels, std::FILE* file) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = size.w;
    jpeg.image_height = size.h;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space and would overwrite the quality and sampling
    // set below, so this order matters.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;  // keeps thin gold lines crisp
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < size.h; ++y) {
        JSAMPROW row = rowOf(pixels, size, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

bool paint(const Picture& picture, Pixels pixels, bool opaque) {
    const auto [w, h] = picture.size;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(rowOf(pixels, picture.size, 0), CAIRO_FORMAT_ARGB32, w, h, 4 * w);
    cairo_t* context = cairo_create(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    Canvas canvas(context, w, h);
    // JPEG has no transparency and the writer ignores the fourth byte, so without this ground
    // unpainted pixels would come out black.
    if (opaque) canvas.fill(canvas.box(), kPaper);
    picture.painter(canvas);
    // A Cairo context holds on to its first error, so one check after painting covers the calls
    // made on it.
    const bool painted = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return painted;
}

}  // namespace

bool render(const Picture& picture, const std::string& file) {
    if (picture.size.w <= 0 || picture.size.h <= 0) return false;
    const bool jpeg = picture.path.ends_with(".jpg");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.size.w) * picture.size.h);
    // Painting comes before opening, so a failed painter leaves an existing file untouched.
    if (!paint(picture, pixels, jpeg)) return false;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    if (jpeg) {
        writeJpeg(picture.size, pixels, out);
    } else {
        writePng(picture, pixels, out);
    }
    // Buffered bytes may reach the disk as late as this, so a full disk can first show here.
    return std::fclose(out) == 0;
}

}  // namespace talvero::art
