#include "core/load_manager.h"

#include "platform/log.h"
#include "platform/platform.h"

namespace talvero {

Connection LoadManager::addLoadFile(const std::string& url, LoadHandler handler) {
    return addLoadFiles({url},
                        [handler = std::move(handler)](const std::vector<LoadFile>& files) { handler(files.front()); });
}

Connection LoadManager::addLoadFiles(const std::vector<std::string>& urls, GroupHandler handler) {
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
    do {
        Request& head = queue_.front();
        if (head.handler.wanted() && head.files.size() < head.urls.size()) {
            head.files.push_back(fetch(head.urls[head.files.size()]));
        } else {
            const Request finished = std::move(head);
            queue_.pop_front();
            finished.handler.finish(finished.files);
        }
    } while (busy() && std::chrono::steady_clock::now() < deadline);
    return true;
}

const LoadFile& LoadManager::fetch(const std::string& url) {
    if (const auto cached = cache_.find(url); cached != cache_.end()) return cached->second;
    std::optional<LoadFile> file = parseResource(url, [url] { return platform().files.readPackaged(url); });
    if (!file) warn("IO错误：   " + url);
    return cache_[url] = file ? std::move(*file) : standInFor(url);
}

void LoadManager::disposeByPrefix(std::string_view prefix) {
    std::erase_if(cache_, [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

void LoadManager::writeText(std::string_view text, std::string_view path) {
    const std::string length{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    if (text.size() > UINT16_MAX || !platform().files.writePrivate(path, length + std::string(text))) {
        warn("cannot write " + std::string(path));
    }
}

std::string LoadManager::readText(std::string_view path) {
    const std::string file = platform().files.readPrivate(path).value_or("");
    if (file.size() < 2) return {};
    const std::size_t length = static_cast<std::uint8_t>(file[0]) * 256u + static_cast<std::uint8_t>(file[1]);
    return length <= file.size() - 2 ? file.substr(2, length) : "";
}

}  // namespace talvero
