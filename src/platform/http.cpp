/*
 * Runs HTTP transfers side by side on one curl multi handle, without threads or waiting. `get`,
 * `post` and `download` each prepare a `Transfer` and hand it to `start`, which sets the common
 * options, arms two timers and puts it on the list. From then on `poll` has to be called
 * repeatedly: it lets curl move bytes, reports progress and collects the transfers that ended.
 * Success, failure, timeout, a slow peer and a dropped connection all leave through `finish`,
 * which takes the transfer off the list before it answers.
 */
#include "platform/http.h"

#include <cstdio>

#include <curl/curl.h>

#include "platform/numbers.h"

namespace talvero {
namespace {

constexpr std::size_t kMaxBodyInMemory = 8 << 20;

/// No proxy of the environment can reach these.
bool isOnThisMachine(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    const std::string_view origin = url.substr(0, url.find_first_of(":/", kScheme.size()));
    return origin == "http://127.0.0.1" || origin == "http://localhost";
}

std::string urlEncoded(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

}  // namespace

// One request with all it owns: the curl handle, the timers and either a body in memory or a draft
// file. A `progress` that is set marks a download, and `receive` and `finish` go by that.
struct Http::Transfer {
    CURL* easy = curl_easy_init();
    Callback<const HttpResponse&> done;
    Progress progress;
    Connection timeout, rateCheck;
    std::string body;
    std::int64_t loaded = 0, reported = 0, loadedBeforeWindow = 0;
    std::string path;
    std::FILE* file = nullptr;
    std::int64_t most = 0;

    ~Transfer() {
        curl_easy_cleanup(easy);
        // Does nothing after `finish` has closed the file; a download dropped midway loses its
        // draft here.
        closeFile(false);
    }

    std::string draftPath() const { return path + ".part"; }

    /// True when the file now stands under its real name.
    bool closeFile(bool keep) {
        if (!file) return false;
        // Buffered bytes may only reach the disk on closing, so a failed close counts as a failed
        // write. The exchange makes a second call harmless.
        const bool written = std::fclose(std::exchange(file, nullptr)) == 0;
        if (keep && written && std::rename(draftPath().c_str(), path.c_str()) == 0) return true;
        std::remove(draftPath().c_str());
        return false;
    }

    /// -1 when there is none. Read from the header itself, since curl forgets it when the body comes in chunks.
    std::int64_t announcedLength() const {
        curl_header* header = nullptr;
        // The -1 asks for the last request of a redirect chain, so the length of a redirecting
        // response isn't taken for that of the file.
        if (curl_easy_header(easy, "Content-Length", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return -1;
        return parseNumber<std::int64_t>(header->value).value_or(-1);
    }

    /// Whether the file may grow by `count` bytes: a length announced beyond the bound fails at the first byte.
    bool fits(std::size_t count) const {
        const std::int64_t announced = announcedLength();
        // With 100 bytes announced and 90 loaded, 20 more make 110 and are refused. Without an
        // announced length, `most` alone is the bound.
        return announced <= most && loaded + static_cast<std::int64_t>(count) <= (announced < 0 ? most : announced);
    }

    // Called by curl for each piece of a body, in which the unnamed size is always 1. Returning
    // fewer bytes than `count` makes curl abort the transfer with an error.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        if (self.progress) {
            if (!self.file || !self.fits(count)) return 0;
            self.loaded += static_cast<std::int64_t>(count);
            return std::fwrite(bytes, 1, count, self.file);
        }
        // Counted for bodies in memory too, since the timeout and the rate check look at `loaded`
        // alone.
        self.loaded += static_cast<std::int64_t>(count);
        self.body.append(bytes, count);
        return self.body.size() <= kMaxBodyInMemory ? count : 0;
    }
};

Http::Http(Timers& timers) : timers_(timers), multi_(curl_multi_init()) {}

Http::~Http() {
    // Handles have to leave the multi handle before `~Transfer` cleans them up, and the multi
    // handle itself goes last.
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

Connection Http::get(const std::string& url, Done done) {
    return start(std::make_shared<Transfer>(), url, std::move(done));
}

Connection Http::post(const std::string& url, const FormFields& fields, Done done) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + urlEncoded(name) + "=" + urlEncoded(value);
    auto transfer = std::make_shared<Transfer>();
    // The copying option is needed because `form` is gone when this method returns, long before
    // the transfer ends.
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    return start(std::move(transfer), url, std::move(done));
}

Connection Http::download(const std::string& url, const std::string& path, Progress progress, Done done,
                          std::int64_t most) {
    auto transfer = std::make_shared<Transfer>();
    // A caller without interest in progress gets a function that does nothing, as an empty one
    // would turn the download into a body in memory.
    transfer->progress = progress ? std::move(progress) : [](std::int64_t, std::int64_t) {};
    transfer->path = path;
    transfer->most = most;
    // If this fails, `file` stays null: `receive` refuses the first byte, and `finish` turns even
    // an empty 200 response into status 0.
    if (!path.empty()) transfer->file = std::fopen(transfer->draftPath().c_str(), "wb");
    return start(std::move(transfer), url, std::move(done));
}

Connection Http::start(std::shared_ptr<Transfer> transfer, const std::string& url, Done done) {
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (isOnThisMachine(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets `poll` find the transfer again from the bare handle in a curl message. The raw pointer
    // holds as long as `transfers_` keeps the object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi_, easy);
    ++started_;
    armTimeout(*transfer);
    // The reference is to the transfer itself and not to the local pointer, which is moved away in
    // the next statement.
    transfer->rateCheck = timers_.every(kRateWindow, [this, &transfer = *transfer] { checkRate(transfer); });
    return transfers_.emplace_back(std::move(transfer))->done.bind(std::move(done));
}

void Http::armTimeout(Transfer& transfer) {
    // `poll` calls this again whenever bytes have arrived, which replaces the running timer, so
    // the limit is on silence and not on the whole transfer.
    transfer.timeout = timers_.after(kTimeout, [this, &transfer] { finish(transfer, false); });
}

void Http::checkRate(Transfer& transfer) {
    // Takes the new mark and subtracts the old one: 100,000 bytes at the last check and 150,000
    // now are 50,000, below the 65,536 required, and the transfer fails.
    const std::int64_t arrived = transfer.loaded - std::exchange(transfer.loadedBeforeWindow, transfer.loaded);
    if (arrived < kLeastBytesPerWindow) finish(transfer, false);
}

bool Http::poll() {
    if (!busy()) return false;
    int running = 0;
    curl_multi_perform(multi_, &running);

    bool happened = false;
    // Loops over a copy, because `finish` erases from the list and a progress callback may start
    // another transfer. The copied pointers also keep each transfer alive meanwhile.
    for (const auto& transfer : std::vector(transfers_)) {
        if (!transfer->done.wanted()) {
            finish(*transfer, false);
        } else if (std::exchange(transfer->reported, transfer->loaded) != transfer->loaded) {
            happened = true;
            armTimeout(*transfer);
            curl_off_t total = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // curl gives -1 for an unknown length, which listeners get as 0.
            callIfSet(transfer->progress, transfer->loaded, std::max<std::int64_t>(total, 0));
        }
    }
    for (int waiting = 0; const CURLMsg* message = curl_multi_info_read(multi_, &waiting); happened = true) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before `finish` removes the handle, since that invalidates curl's
        // message.
        finish(*transfer, message->data.result == CURLE_OK);
    }
    return happened;
}

void Http::finish(Transfer& transfer, bool completed) {
    long status = 0;
    // Only a completed exchange has a status, so a transfer that broke off after its headers still
    // reports 0. A completed 404 keeps its number.
    if (completed) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{static_cast<int>(status), std::move(transfer.body)};
    // Closing comes first and keeps the file only for a 200. If the file can't be put in its
    // place, the success is turned into a failure.
    if (transfer.progress && !transfer.closeFile(response.ok()) && response.ok()) response.status = 0;

    // Copied because erasing may destroy the transfer. The answer comes last, so a callback finds
    // the list already updated and can start a new request.
    const auto done = transfer.done;
    curl_multi_remove_handle(multi_, transfer.easy);
    std::erase_if(transfers_, [&](const auto& other) { return other.get() == &transfer; });
    done.finish(response);
}

}  // namespace talvero
