#pragma once

#include <vector>

#include <asio/ip/tcp.hpp>

namespace talvero {

/// Of the endpoints that a look-up answered, those that may be connected to, in the same order. The unspecified
/// address, which resolvers that block a name give for it, reaches this machine, and is never among them.
std::vector<asio::ip::tcp::endpoint> connectable(const std::vector<asio::ip::tcp::endpoint>& found);

}  // namespace talvero
