/*
 * Serves one client at a time: each poll takes a waiting connection, cuts the arrived bytes into
 * requests for the session, and sends the frames that the session has produced. Receiving comes
 * before transmitting, so an answer that is ready at once goes out in the same poll. The logs of
 * requests and frames outlive a connection; the buffers do not.
 */
#include "sandbox/game_server.h"

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

/// Length, marker, sequence number, type and sub-command.
constexpr std::size_t kHeaderSize = 8;
constexpr int kMarker = 65;

}  // namespace

bool GameServer::poll() {
    listener_.setRefusing(faults_.refuseGame);
    bool busy = acceptNewest();
    if (link_) busy |= receive();
    busy |= transmit();
    if (link_ && !link_->open()) {
        drop();
        busy = true;
    }
    return busy;
}

void GameServer::drop() {
    link_.reset();
    inbox_.clear();
    outbox_.clear();
    traffic_.open = false;
    session_.disconnect();
}

bool GameServer::acceptNewest() {
    auto link = listener_.accept();
    if (!link) return false;
    // Clears half-read and half-sent bytes of the previous connection, which would garble the new
    // one.
    drop();
    link_ = std::move(link);
    traffic_ = {.open = true};
    return true;
}

bool GameServer::receive() {
    const std::size_t arrived = link_->read(inbox_);
    traffic_.received += arrived;
    while (inbox_.size() >= kHeaderSize) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(inbox_.data()), inbox_.size());
        Reader header(bytes);
        const auto length = static_cast<std::size_t>(header.u16());
        // The length counts the header too: 12 means 4 bytes of fields. Less than 8 could never be
        // a whole frame.
        if (length < kHeaderSize || header.u8() != kMarker) {
            drop();
            break;
        }
        if (bytes.size() < length) break;

        Request request;
        request.sequence = header.u8();
        request.type = header.u16();
        request.sub = header.i16();
        // Copied before the erase, because `bytes` looks straight into the inbox.
        request.fields.assign(bytes.data() + kHeaderSize, bytes.data() + length);
        inbox_.erase(0, length);
        requests_.push_back(request);
        if (!faults_.ignoreRequests) session_.handle(request.type, request.sub, Reader(request.fields));
    }
    return arrived > 0;
}

bool GameServer::transmit() {
    // Taken even without a link, so frames meant for a lost connection never reach the next one.
    auto frames = session_.takeFrames();
    if (!link_) return false;
    for (auto& frame : frames) {
        outbox_.append(frame.begin(), frame.end());
        // Logged when queued, which may be well before the bytes leave.
        sentFrames_.push_back(std::move(frame));
    }
    if (faults_.holdFrames) return false;
    const std::size_t written =
        link_->write(std::string_view(outbox_).substr(0, faults_.splitFrames ? 1 : outbox_.size()));
    outbox_.erase(0, written);
    traffic_.sent += written;
    return written > 0;
}

}  // namespace talvero::sandbox
