#pragma once

#include <optional>

#include "sandbox/loopback.h"
#include "sandbox/sandbox.h"

namespace talvero::sandbox {

/// The probe, bulletin, account and update services behind one port: one request per connection.
class WebServer {
public:
    WebServer(int port, int gamePort, Session& session, Faults& faults)
        : listener_(port), gamePort_(gamePort), session_(session), faults_(faults) {}

    std::string baseUrl() const;
    bool poll();

    bool stalling() const;
    const std::vector<HttpRequest>& requests() const { return requests_; }

private:
    struct Exchange {
        std::unique_ptr<Link> link;
        std::string inbox;
        std::optional<HttpRequest> request;
        std::string answer;
        /// Where in the answer the middle of the body lies.
        std::size_t halfway = 0;
        std::size_t sent = 0;
    };

    bool serve(Exchange& exchange);
    void compose(Exchange& exchange, const HttpFault& fault);
    std::string bodyFor(HttpRequest& request);
    std::string account(std::map<std::string, std::string>& form);
    std::string receipt(std::map<std::string, std::string>& form);
    std::string serverList() const;

    Listener listener_;
    int gamePort_;
    Session& session_;
    Faults& faults_;
    std::vector<Exchange> exchanges_;
    std::vector<HttpRequest> requests_;
    /// With the yuan that the channel has reported for each.
    std::map<std::string, int> openOrders_;
    int ordersIssued_ = 0;
};

}  // namespace talvero::sandbox
