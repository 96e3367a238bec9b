#pragma once

#include <deque>

#include "core/resource_formats.h"
#include "core/singleton.h"
#include "platform/timers.h"

namespace talvero {

/// Ends the warning about a file that the chosen pack lacks or cannot give, when the built one can.
inline constexpr const char* kFromBuiltIn = ", taken from the built pack";

using LoadHandler = std::function<void(const LoadFile&)>;
using GroupHandler = std::function<void(const std::vector<LoadFile>&)>;

/// Reads packaged resources first in, first out, and keeps one copy of each. Every request is answered, a failed one
/// with a stand-in, unless its connection is dropped first. A full cache lets go of what was asked for longest ago.
class LoadManager : public Singleton<LoadManager> {
public:
    /// With nothing waiting, a cached file is answered before this returns.
    Connection addLoadFile(const std::string& url, LoadHandler handler);
    /// Answers once, with all the files in their order.
    Connection addLoadFiles(const std::vector<std::string>& urls, GroupHandler handler);

    /// Works through the queue for about `budget` of real time. True when it answered anything.
    bool drain(Millis budget);
    bool busy() const { return !queue_.empty(); }

    /// Whatever still shows the file keeps its pictures.
    void disposeByUrl(const std::string& url) { cache_.erase(url); }
    void disposeByPrefix(std::string_view prefix);
    bool isCached(const std::string& url) const { return cache_.contains(url); }

    /// Bypasses the cache. From the chosen pack, else from the built one, else the stand-in of the path's family; the
    /// last two with a warning.
    LoadFile read(const std::string& url);

    // One text with its 16-bit length, in the private storage. A missing or damaged file reads as "".
    static void writeText(std::string_view text, std::string_view path);
    static std::string readText(std::string_view path);

private:
    struct Request {
        std::vector<std::string> urls;
        Callback<const std::vector<LoadFile>&> handler;
        std::vector<LoadFile> files;
    };

    struct Cached {
        LoadFile file;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    const LoadFile& fetch(const std::string& url);
    void makeRoomFor(std::size_t bytes);
    /// The family's painted stand-in, or the last resort, at the size that the built pack's own file has.
    LoadFile standIn(const std::string& url);
    std::optional<Size> builtInSize(const std::string& url);

    std::deque<Request> queue_;
    std::map<std::string, Cached> cache_;
    std::uint64_t uses_ = 0;
    /// Read when first needed.
    std::optional<std::map<std::string, Size>> sizes_;
    /// By the path of the family's stand-in; nothing when no pack has it.
    std::map<std::string, std::optional<LoadFile>> standIns_;
};

}  // namespace talvero
