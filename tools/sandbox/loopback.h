#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace talvero::sandbox {

/// An accepted TCP connection. Nothing blocks; destroying it closes it.
class Link {
public:
    virtual ~Link() = default;

    /// Appends what has arrived and says how many bytes that was.
    virtual std::size_t read(std::string& into) = 0;
    /// Says how many of the bytes went out.
    virtual std::size_t write(std::string_view bytes) = 0;
    virtual bool open() const = 0;
};

/// A port on 127.0.0.1. It must outlive its links.
class Listener {
public:
    /// Port 0 takes a free one. Throws std::system_error when the port is taken.
    explicit Listener(int port);
    ~Listener();

    int port() const;
    /// The next waiting connection, if any.
    std::unique_ptr<Link> accept();
    /// While refusing, the port stays reserved but nobody can connect.
    void setRefusing(bool refusing);

private:
    struct Port;
    std::unique_ptr<Port> port_;
};

}  // namespace talvero::sandbox
