#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/timers.h"

namespace talvero {

struct HttpResponse {
    /// 0 when the transfer failed, timed out or was cut short.
    int status = 0;
    std::string body;

    bool ok() const { return status == 200; }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// HTTP and HTTPS and nothing else, redirects included, with certificates checked. Every transfer is answered
/// exactly once, from `poll` or a timer, unless its connection is dropped first.
class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;
    /// `total` is 0 while it is unknown.
    using Progress = std::function<void(std::int64_t loaded, std::int64_t total)>;

    /// A transfer fails after this long without a byte.
    static constexpr Millis kTimeout = 20s;
    /// A transfer also fails when a window passes that brought fewer bytes than this, so that a peer cannot hold it
    /// open for ever with a byte now and then. That is about 9 kbit/s, a fifth of what even GPRS carries.
    static constexpr Millis kRateWindow = 60s;
    static constexpr std::int64_t kLeastBytesPerWindow = 64 << 10;
    /// A download never grows past its Content-Length, nor past this with or without one.
    static constexpr std::int64_t kMostDownloadBytes = std::int64_t{1} << 30;

    explicit Http(Timers& timers);
    ~Http();

    Connection get(const std::string& url, Done done);
    Connection post(const std::string& url, const FormFields& fields, Done done);
    /// Streams into a temporary file, which becomes `path` only when the response is `ok` and complete. A byte past
    /// the Content-Length or past `most` fails the transfer, and the temporary file goes.
    Connection download(const std::string& url, const std::string& path, Progress progress, Done done,
                        std::int64_t most = kMostDownloadBytes);

    /// Never blocks. True when something happened.
    bool poll();
    bool busy() const { return !transfers_.empty(); }
    /// How many transfers there have been so far.
    std::size_t started() const { return started_; }

private:
    struct Transfer;
    Connection start(std::shared_ptr<Transfer> transfer, const std::string& url, Done done);
    void armTimeout(Transfer& transfer);
    void checkRate(Transfer& transfer);
    void finish(Transfer& transfer, bool completed);

    Timers& timers_;
    void* multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    std::size_t started_ = 0;
};

}  // namespace talvero
