#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace talvero {
namespace {

/// The sanitizers are the assertions: each of these inputs once tripped one.
void replay(const char* target, void (*feed)(std::string_view)) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TALVERO_FUZZ_INPUTS) / target)) {
        fmt::print("{}\n", entry.path().filename().string());
        feed(readFile(entry.path()).value());
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(FuzzReplay, Frames) {
    replay("frames", fuzzFrames);
}

TEST(FuzzReplay, Formats) {
    replay("formats", fuzzFormats);
}

}  // namespace
}  // namespace talvero
