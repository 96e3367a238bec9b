#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "art/render.h"

namespace talvero::art {

#define TALVERO_TABLE(name) void name##Table(Pack&);
#include "table_list.inc"
#undef TALVERO_TABLE

namespace {

constexpr unsigned kMostThreads = 4;  // each thread loads the fonts anew

/// Fills the pack from every table. False when a path is listed twice.
bool gather(Pack& pack) {
    std::map<std::string, std::string_view> owners;
    bool distinct = true;
    const auto take = [&](std::string_view name, void (*table)(Pack&)) {
        const std::size_t first = pack.pictures().size();
        table(pack);
        for (std::size_t i = first; i < pack.pictures().size(); ++i) {
            const auto [owner, fresh] = owners.emplace(pack.pictures()[i].path, name);
            if (fresh) continue;
            fmt::print(stderr, "error: {} is in the tables {} and {}\n", owner->first, owner->second, name);
            distinct = false;
        }
    };
#define TALVERO_TABLE(name) take(#name, name##Table);
#include "table_list.inc"
#undef TALVERO_TABLE
    return distinct;
}

bool renderAll(const Pack& pack, const std::filesystem::path& folder, std::string_view prefix) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> complete = true;
    const auto work = [&] {
        for (std::size_t i = next++; i < pack.pictures().size(); i = next++) {
            const Picture& picture = pack.pictures()[i];
            if (!picture.path.starts_with(prefix)) continue;
            const auto file = folder / picture.path;
            std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
            std::filesystem::create_directories(file.parent_path(), ignored);
            if (render(picture, file)) continue;
            fmt::print(stderr, "error: cannot paint {}\n", file.string());
            complete = false;
        }
    };
    std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (auto& thread : threads) thread = std::thread(work);
    for (auto& thread : threads) thread.join();
    return complete;
}

/// The client gives a picture that it cannot read the size of ours, so that nothing around it moves. An animation
/// has no size that a layout depends on.
bool writeSizes(const Pack& pack, const std::filesystem::path& file) {
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out << "path\tw\th";
    for (const Picture& picture : pack.pictures()) {
        if (!picture.path.ends_with(".bswf"))
            out << "\r\n" << picture.path << '\t' << picture.size.w << '\t' << picture.size.h;
    }
    return out.flush().good();
}

}  // namespace
}  // namespace talvero::art

int main(int argc, char** argv) {
    using namespace talvero::art;
    const bool only = argc == 4 && std::string_view(argv[2]) == "--only";
    if (argc != 2 && !only) {
        fmt::print(stderr, "usage: talvero-art FOLDER [--only PREFIX]\n");
        return 2;
    }
    Pack pack;
    return gather(pack) && renderAll(pack, argv[1], only ? argv[3] : "") &&
                   writeSizes(pack, std::filesystem::path(argv[1]) / "txt/sizes.txt")
               ? 0
               : 1;
}
