/*
 * Reads and writes files below the pack and data folders. Relative names from callers mostly pass
 * through inside(), which returns an empty path for one it refuses; the readers then find no
 * regular file and return nothing. Writing goes through a draft that is renamed into place.
 */
#include "platform/files.h"

#include <filesystem>
#include <fstream>

#include <SDL.h>

namespace talvero {
namespace {

namespace fs = std::filesystem;

// Takes ownership of the text that SDL allocated; null becomes an empty string.
std::string takeSdlText(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

/// Empty when `relative` is empty or could name something outside `folder`.
fs::path inside(const fs::path& folder, std::string_view relative) {
    const fs::path path(relative);
    // A NUL would end the name early for the system, which would then open another file than the
    // one checked.
    if (relative.empty() || path.is_absolute() || relative.find('\0') != std::string_view::npos) return {};
    for (const fs::path& step : path) {
        // Any parent step is refused, even one that stays inside, such as "a/../b".
        if (step == "..") return {};
    }
    return folder / path;
}

std::optional<std::string> readRegular(const fs::path& file, std::uintmax_t most = UINTMAX_MAX) {
    std::error_code error;
    // The size is checked before anything is loaded. A failed file_size yields UINTMAX_MAX, which
    // does not exceed the default limit, so the error needs its own test.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > most || error) return std::nullopt;
    return readFile(file);
}

bool makeFolderOf(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return !error;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::size_t size = 0;
    char* data = path.empty() ? nullptr : static_cast<char*>(SDL_LoadFile(path.c_str(), &size));
    if (!data) return std::nullopt;
    std::string content(data, size);
    SDL_free(data);
    return content;
}

// The order of the members matters: resources_ falls back on builtIn_, which must be set by then.
Files::Files(const std::string& resources, const std::string& dataDir, const std::string& builtIn)
    : builtIn_(builtIn.empty() ? takeSdlText(SDL_GetBasePath()) + "../resources" : builtIn),
      resources_(resources.empty() ? builtIn_ : resources),
      dataDir_(dataDir.empty() ? takeSdlText(SDL_GetPrefPath("", "talvero")) : dataDir) {}

std::optional<std::string> Files::readPackaged(std::string_view path) const {
    return readRegular(inside(resources_, path));
}

std::optional<std::string> Files::readBuiltIn(std::string_view path, std::uintmax_t most) const {
    return readRegular(inside(builtIn_, path), most);
}

std::string Files::embeddedPath(std::string_view name) const {
    const fs::path chosen = fs::path(resources_) / "embedded" / name;
    std::error_code error;
    // The program's own path is returned without a check that the file exists.
    return fs::is_regular_file(chosen, error) ? chosen : fs::path(builtIn_) / "embedded" / name;
}

std::vector<std::string> Files::embeddedPaths(std::string_view name) const {
    std::vector<std::string> paths{embeddedPath(name)};
    const std::string builtIn = fs::path(builtIn_) / "embedded" / name;
    if (builtIn != paths.front()) paths.push_back(builtIn);
    return paths;
}

std::optional<std::string> Files::readPrivate(std::string_view path) const {
    return readRegular(inside(dataDir_, path));
}

bool Files::writePrivate(std::string_view path, std::string_view content) const {
    const fs::path file = inside(dataDir_, path);
    if (file.empty() || !makeFolderOf(file)) return false;
    const fs::path draft = file.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out << content;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename. On failure the old file is still in place.
    out.close();
    std::error_code error;
    if (out) fs::rename(draft, file, error);
    return out && !error;
}

std::string Files::publicPath(std::string_view name) const {
    const fs::path file = inside(fs::path(dataDir_) / "public", name);
    return !file.empty() && makeFolderOf(file) ? file : fs::path();
}

void Files::removePublic(std::string_view name) const {
    std::error_code error;
    fs::remove(inside(fs::path(dataDir_) / "public", name), error);
}

}  // namespace talvero
