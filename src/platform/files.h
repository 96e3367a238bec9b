#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

/// The three places that the client reads and writes. Paths are relative, and one that would leave its folder fails.
class Files {
public:
    /// An empty `resources` is the pack that came with the program, which lies beside it unless `builtIn` says
    /// otherwise; an empty `dataDir` is the user's data folder.
    Files(const std::string& resources, const std::string& dataDir, const std::string& builtIn = "");

    std::optional<std::string> readPackaged(std::string_view path) const;
    /// From the pack that came with the program, whichever is chosen. Nothing for a file of more than `most` bytes.
    std::optional<std::string> readBuiltIn(std::string_view path, std::uintmax_t most = UINTMAX_MAX) const;
    /// Another pack than the program's own was chosen.
    bool otherPack() const { return resources_ != builtIn_; }
    /// Where one of the items lies that the client cannot start without: in the chosen pack, else in the program's own.
    std::string embeddedPath(std::string_view name) const;
    /// The same item in each pack that may hold it, the chosen one first, for when a file is there but damaged.
    std::vector<std::string> embeddedPaths(std::string_view name) const;

    std::optional<std::string> readPrivate(std::string_view path) const;
    /// Replaces the file whole or not at all.
    bool writePrivate(std::string_view path, std::string_view content) const;

    /// The place of a file in the folder that the device's installer can read; empty for a bad name.
    std::string publicPath(std::string_view name) const;
    void removePublic(std::string_view name) const;

private:
    std::string builtIn_, resources_, dataDir_;
};

std::optional<std::string> readFile(const std::string& path);

}  // namespace talvero
