#pragma once

#include <cstddef>
#include <string>

namespace talvero {

/// The built pack as another pack, made of links to its files, some of which a test replaces with damaged copies.
class PackCopy {
public:
    PackCopy();
    ~PackCopy();
    PackCopy(const PackCopy&) = delete;
    PackCopy& operator=(const PackCopy&) = delete;

    /// Keeps only the first `bytes` of the built pack's file at `path`.
    void cut(const std::string& path, std::size_t bytes) const;

    static std::string builtPack();
    const std::string folder;
};

}  // namespace talvero
