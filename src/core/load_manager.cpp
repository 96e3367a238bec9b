#include "core/load_manager.h"

#include "platform/log.h"
#include "platform/platform.h"

namespace talvero {
namespace {

/// In bytes of decoded pictures: enough for the screens that a player goes back and forth between.
constexpr std::size_t kCacheBudget = 16 << 20;

/// Written by the art tool: the size of each of its pictures, which a stand-in takes on. A few kilobytes.
constexpr std::string_view kSizeIndex = "txt/sizes.txt";
constexpr std::uintmax_t kMostIndexBytes = 1 << 20;

// Counts four bytes a pixel, so a 100 by 50 picture takes 20000. For an animation the frames alone
// are summed.
std::size_t decodedBytes(const LoadFile& file) {
    const auto bytes = [](const Picture& picture) {
        return static_cast<std::size_t>(4 * picture.width() * picture.height());
    };
    if (!file.frames) return bytes(file.picture) + file.text.size();
    std::size_t total = 0;
    for (const GBitmapData& frame : file.frames->bitmapdataSet) total += bytes(frame.bitmapdata);
    return total;
}

std::optional<LoadFile> fromPack(const std::string& url, bool builtIn) {
    return parseResource(url, [url, builtIn] {
        const Files& files = platform().files;
        return builtIn ? files.readBuiltIn(url) : files.readPackaged(url);
    });
}

/// From the chosen pack, else from the built one. A file that is damaged counts as missing.
std::optional<LoadFile> fromEitherPack(const std::string& url, bool& fellBack) {
    // fellBack says that the built pack was tried, not that it had the file, so it means something
    // only together with a result.
    std::optional<LoadFile> chosen = fromPack(url, false);
    fellBack = !chosen && platform().files.otherPack();
    return fellBack ? fromPack(url, true) : chosen;
}

}  // namespace

Connection LoadManager::addLoadFile(const std::string& url, LoadHandler handler) {
    return addLoadFiles({url},
                        [handler = std::move(handler)](const std::vector<LoadFile>& files) { handler(files.front()); });
}

Connection LoadManager::addLoadFiles(const std::vector<std::string>& urls, GroupHandler handler) {
    // While anything waits, even a fully cached request joins the queue, or it would overtake
    // earlier ones.
    if (busy() || !std::all_of(urls.begin(), urls.end(), [this](const std::string& url) { return isCached(url); })) {
        return queue_.emplace_back(Request{urls}).handler.bind(std::move(handler));
    }
    std::vector<LoadFile> files;
    files.reserve(urls.size());
    for (const std::string& url : urls) files.push_back(fetch(url));
    handler(files);
    return {};
}

bool LoadManager::drain(Millis budget) {
    if (!busy()) return false;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    // The deadline is checked after each step, one file read or one request finished, so even a
    // zero budget makes progress and a slow file can overrun it.
    do {
        Request& head = queue_.front();
        if (head.handler.wanted() && head.files.size() < head.urls.size()) {
            head.files.push_back(fetch(head.urls[head.files.size()]));
        } else {
            // Taken off the queue before the handler runs, so a handler that asks for a cached
            // file is answered at once if nothing else waits.
            const Request finished = std::move(head);
            queue_.pop_front();
            finished.handler.finish(finished.files);
        }
    } while (busy() && std::chrono::steady_clock::now() < deadline);
    return true;
}

// The reference points into the cache and a later fetch may evict its entry, so callers copy the
// file.
const LoadFile& LoadManager::fetch(const std::string& url) {
    auto cached = cache_.find(url);
    if (cached == cache_.end()) {
        const LoadFile file = read(url);
        // Room is made before the insertion, so the new file cannot evict itself. One larger than
        // the whole budget is still stored.
        makeRoomFor(decodedBytes(file));
        cached = cache_.emplace(url, Cached{file, decodedBytes(file)}).first;
    }
    cached->second.lastUse = ++uses_;
    return cached->second.file;
}

LoadFile LoadManager::read(const std::string& url) {
    bool fellBack = false;
    if (std::optional<LoadFile> file = fromEitherPack(url, fellBack)) {
        if (fellBack) warn("IO错误：   " + url + kFromBuiltIn);
        return std::move(*file);
    }
    warn("IO错误：   " + url);
    return standIn(url);
}

LoadFile LoadManager::standIn(const std::string& url) {
    const std::string family = standInPath(url);
    auto painted = standIns_.find(family);
    if (painted == standIns_.end()) {
        bool ignored = false;
        painted = standIns_.emplace(family, family == url ? std::nullopt : fromEitherPack(family, ignored)).first;
    }
    const std::optional<Size> size = builtInSize(url);
    return painted->second ? fitted(url, *painted->second, size) : standInFor(url, size ? size : builtInSize(family));
}

std::optional<Size> LoadManager::builtInSize(const std::string& url) {
    if (!sizes_) {
        const std::optional<std::string> index = platform().files.readBuiltIn(kSizeIndex, kMostIndexBytes);
        if (!index) warn("IO错误：   " + std::string(kSizeIndex));
        // Set even when the index is missing, so the read and its warning happen once.
        sizes_ = parseSizes(index.value_or(""));
    }
    const auto found = sizes_->find(url);
    return found != sizes_->end() ? std::optional(found->second) : std::nullopt;
}

// Starts from the new file's size and adds the entries that nobody holds. With 5 MB coming in and
// 8 and 6 MB cached, the total of 19 exceeds 16; if the 8 is the older, dropping it leaves 11 and
// the loop ends.
void LoadManager::makeRoomFor(std::size_t bytes) {
    // An animation that somebody holds does not count: letting go of it would free nothing.
    const auto held = [](const auto& entry) { return entry.second.file.frames.use_count() > 1; };
    for (const auto& entry : cache_) bytes += held(entry) ? 0 : entry.second.bytes;
    // False sorts before true, so held entries come last. If the minimum is held, all are, and the
    // loop stops.
    const auto rank = [&](const auto& entry) { return std::pair(held(entry), entry.second.lastUse); };
    while (bytes > kCacheBudget && !cache_.empty()) {
        const auto oldest = std::ranges::min_element(cache_, {}, rank);
        if (held(*oldest)) break;
        bytes -= oldest->second.bytes;
        cache_.erase(oldest);
    }
}

void LoadManager::disposeByPrefix(std::string_view prefix) {
    std::erase_if(cache_, [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

void LoadManager::writeText(std::string_view text, std::string_view path) {
    // The high byte comes first: a text of 300 bytes starts with 1 and 44. Beyond 65535 bytes the
    // length would not fit, so nothing is written.
    const std::string length{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    if (text.size() > UINT16_MAX || !platform().files.writePrivate(path, length + std::string(text))) {
        warn("cannot write " + std::string(path));
    }
}

std::string LoadManager::readText(std::string_view path) {
    const std::string file = platform().files.readPrivate(path).value_or("");
    if (file.size() < 2) return {};
    // The casts matter where char is signed: a byte of 200 would otherwise count as -56.
    const std::size_t length = static_cast<std::uint8_t>(file[0]) * 256u + static_cast<std::uint8_t>(file[1]);
    return length <= file.size() - 2 ? file.substr(2, length) : "";
}

}  // namespace talvero
