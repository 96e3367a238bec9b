/*
 * Mirrors the built pack as real folders full of symbolic links, so that damaging one file costs
 * one small copy and leaves the original alone.
 */
#include "support/pack_copy.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"

namespace talvero {

namespace fs = std::filesystem;

PackCopy::PackCopy() : folder(testing::TempDir() + fmt::format("talvero-pack-{}", getpid())) {
    // The name depends only on the process, so a process may hold just one copy at a time.
    fs::remove_all(folder);
    const fs::path from = builtPack();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path to = folder / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(to);
        } else {
            fs::create_symlink(entry.path(), to);
        }
    }
}

PackCopy::~PackCopy() {
    fs::remove_all(folder);
}

void PackCopy::cut(const std::string& path, std::size_t bytes) const {
    const fs::path file = fs::path(folder) / path;
    // Always read from the built pack, so a second cut starts from the whole file. A missing file
    // counts as empty and fails the check below.
    const std::string whole = readFile(fs::path(builtPack()) / path).value_or("");
    ASSERT_GT(whole.size(), bytes) << path;
    // Without this, writing would follow the link and truncate the built pack's own file.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << whole.substr(0, bytes);
}

std::string PackCopy::builtPack() {
    // Where the program looks for it: beside its own folder.
    return fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / ".." / "resources");
}

}  // namespace talvero
