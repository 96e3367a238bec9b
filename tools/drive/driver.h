#pragma once

#include <memory>
#include <string_view>

#include "app/talvero.h"
#include "drive/survey.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"

namespace talvero {

/// A new folder NAME-XXXXXX beside the program's own, so that one which an interrupted run leaves behind stays in the
/// build; empty when it cannot be made.
std::string makeTemporaryFolder(std::string_view name);

/// The real client on the software renderer and a virtual clock. Every operation returns once the client, and its own
/// sandbox if it has one, have nothing left to do. Coordinates are design pixels.
class Driver {
public:
    /// Without an account host it starts a sandbox; without a data folder it uses one that goes when it does.
    /// `builtInPack` takes the place of the pack that came with the program.
    explicit Driver(Settings settings, const sandbox::Options& sandboxOptions = {},
                    const std::string& builtInPack = "");
    ~Driver();

    void wait(Millis duration);
    void tap(Point point);
    /// On the topmost visible text that equals `text`; false when there is none.
    bool tapText(std::string_view text);
    /// On the topmost button with this label, or with this short picture name, such as "30.png".
    bool tapButton(std::string_view labelOrPicture);
    /// On the button with this label or picture that is nearest to a text in height: the one in that text's row.
    bool tapBeside(std::string_view text, std::string_view labelOrPicture);
    /// Press, move over ten frames, release.
    void drag(Point from, Point to);
    /// False when no field has the focus.
    bool type(const std::string& text);
    void press(Key key);
    bool shot(const std::string& file);
    void settle();
    /// Ends the client and starts a new one, with the same files and the same sandbox.
    void relaunch();

    bool waiting() const;
    /// Those since the last call.
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    Talvero& client() { return *client_; }
    Renderer& renderer() { return renderer_; }
    HeadlessDevice& device() { return device_; }
    /// Null when the client talks to outside servers.
    sandbox::Sandbox* sandbox() { return sandbox_.get(); }

private:
    Point toDevice(Point point) const;
    bool somethingIsOnItsWay() const;
    /// How long an outside game server gets, in real time, to answer what has just been sent.
    Millis timeToAnswer() const;

    std::vector<std::string> warnings_;
    Connection warningListener_;
    std::string temporaryFolder_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    Settings settings_;
    HeadlessDevice device_;
    Renderer renderer_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Talvero> client_;
    /// A peer has kept the driver waiting too long, and is left to the client's own time-outs.
    bool stalled_ = false;
    /// What the client had asked for when it last came to rest.
    std::size_t transfersAtRest_ = 0, bytesSentAtRest_ = 0;
};

}  // namespace talvero
