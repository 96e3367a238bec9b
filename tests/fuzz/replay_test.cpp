#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace talvero {
namespace {

/// The sanitizers are the assertions: these inputs are hostile ones, and every one that has ever tripped them.
void replay(const char* target, void (FuzzTargets::*feed)(std::string_view)) {
    FuzzTargets targets;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TALVERO_FUZZ_INPUTS) / target)) {
        fmt::print("{}\n", entry.path().filename().string());
        (targets.*feed)(readFile(entry.path()).value());
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(FuzzReplay, Frames) {
    replay("frames", &FuzzTargets::fuzzFrames);
}

TEST(FuzzReplay, Formats) {
    replay("formats", &FuzzTargets::fuzzFormats);
}

}  // namespace
}  // namespace talvero
