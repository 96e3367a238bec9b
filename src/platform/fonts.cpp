/*
 * Measures characters and paints them into pixel buffers with SDL_ttf. The first font file that
 * opens is used, through two handles: one stays at the measuring size, the other changes size as
 * glyphs are painted. Advances and rasterised glyphs are cached in Face, so a repeated character
 * costs a look-up.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/sdl.h"

namespace talvero {
namespace {

constexpr int kMeasuringSize = 200;
constexpr std::size_t kMaxCachedGlyphBytes = 4 << 20;

using Font = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

Glyph rasterise(TTF_Font* font, char32_t character) {
    int minX = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, nullptr, nullptr);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface) return {};
    const Pixels pixels = pixelsOf(*surface);
    // The offsets lead from the pen to the bitmap's corner. A minX of -3 shifts it left by 3,
    // while a minX of 2 gives 0. With an ascent of 30, a baseline at 100 puts the top row at 70.
    Glyph glyph{std::min(minX, 0), -TTF_FontAscent(font), pixels.width, pixels.height};
    glyph.coverage.reserve(pixels.data.size());
    // The glyph was drawn in white, so alpha alone is kept and paint() supplies the colour.
    for (const std::uint32_t pixel : pixels.data) glyph.coverage.push_back(pixel >> 24);
    return glyph;
}

/// A file cut short may still open, and then lack glyphs, so every table that it lists must lie inside it.
bool isWhole(const std::string& file) {
    constexpr std::size_t kHeader = 12, kRecord = 16;
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeader, '\0');
    if (!in.read(head.data(), kHeader)) return false;
    if (head.starts_with("ttcf")) return true;  // a collection, whose faces say for themselves where they lie
    // Bytes 4 and 5 hold the number of tables; 12 tables make 192 bytes of records.
    std::string records(bigEndianAt(head, 4, 2) * kRecord, '\0');
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || !in.read(records.data(), static_cast<std::streamsize>(records.size()))) return false;
    for (std::size_t at = 0; at < records.size(); at += kRecord) {
        // Offset and length are added in 64 bits, as a damaged pair could wrap round in 32 and
        // seem to fit.
        if (std::uintmax_t{bigEndianAt(records, at + 8)} + bigEndianAt(records, at + 12) > size) return false;
    }
    return true;
}

Font open(const std::string& file) {
    Font font(isWhole(file) ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr);
    if (!font) return {};
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

struct Fonts::Face {
    Font measuring, painting;
    int paintingSize = kMeasuringSize;
    std::unordered_map<char32_t, int> advances;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::size_t glyphBytes = 0;

    const Glyph& glyph(char32_t character, int pixelSize) {
        if (const auto found = glyphs.find({pixelSize, character}); found != glyphs.end()) return found->second;
        // The cache is emptied before the new glyph is made, never after, so the returned
        // reference is valid until a later call. The total may pass the limit by one glyph.
        if (glyphBytes > kMaxCachedGlyphBytes) {
            glyphs.clear();
            glyphBytes = 0;
        }
        // The size is set only when it changes; paintingSize starts at the size that open() gives
        // the font.
        if (std::exchange(paintingSize, pixelSize) != pixelSize) TTF_SetFontSize(painting.get(), pixelSize);
        const Glyph& made = glyphs[{pixelSize, character}] = rasterise(painting.get(), character);
        glyphBytes += made.coverage.size();
        return made;
    }
};

Fonts::Fonts(const std::vector<std::string>& files) : face_(std::make_unique<Face>()) {
    TTF_Init();
    for (const std::string& file : files) {
        face_->measuring = open(file);
        face_->painting = face_->measuring ? open(file) : Font();
        if (loaded()) return;
        // The last file gets no warning of its own, since error_ then names them all.
        if (&file != &files.back()) warn("IO错误：   " + file);
    }
    error_ = fmt::format("cannot draw with the font {}", fmt::join(files, " or "));
}

Fonts::~Fonts() {
    // The fonts have to be closed before the library shuts down.
    face_.reset();
    TTF_Quit();
}

bool Fonts::loaded() const {
    return face_->measuring && face_->painting;
}

double Fonts::advance(char32_t character, double size) {
    if (character < ' ' || !loaded()) return 0;
    const auto [entry, isNew] = face_->advances.try_emplace(character, 0);
    if (isNew)
        TTF_GlyphMetrics32(face_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    // One measurement serves all sizes: an advance of 110 at 200 becomes 11 at size 20.
    return entry->second * size / kMeasuringSize;
}

void Fonts::paint(Pixels& target, char32_t character, int pixelSize, Colour colour, int x, int y) {
    // A space has nothing to paint, though advance() still gives it a width.
    if (character <= ' ' || pixelSize < 1 || !loaded()) return;
    const Glyph& glyph = face_->glyph(character, pixelSize);
    x += glyph.left;
    y += glyph.top;
    for (int line = std::max(0, -y); line < std::min(glyph.height, target.height - y); ++line) {
        const std::uint8_t* coverage = glyph.coverage.data() + line * glyph.width;
        std::uint32_t* row = target.row(y + line);
        for (int column = std::max(0, -x); column < std::min(glyph.width, target.width - x); ++column) {
            // Bare pixels take the colour too, or smoothing would pull dark fringes in from them.
            const std::uint32_t alpha = coverage[column];
            // Where glyphs overlap, the stronger coverage wins instead of adding up. The colour's
            // top byte must be zero, or it would alter the alpha.
            if (alpha >= row[x + column] >> 24) row[x + column] = alpha << 24 | colour;
        }
    }
}

}  // namespace talvero
