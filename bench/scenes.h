#pragma once

#include "drive/driver.h"

namespace talvero::bench {

/// A veteran's client at 640 × 960, brought by taps to what is to be measured.
class LiveScene {
public:
    /// Walks to this screen, and leaves it alone there. `prepare` may change the server's world first.
    explicit LiveScene(std::string_view screen, const std::function<void(sandbox::World&)>& prepare = {});
    virtual ~LiveScene() = default;

    /// What the window's loop does in 25 ms: input, the tick and the drawing. True when it drew.
    bool playFrame();
    /// Why the scene is not what it should be, at the start or by now.
    virtual std::optional<std::string> fault() const;

    Driver driver{{}, {.veteran = true}};

protected:
    virtual void moveFinger() {}

private:
    std::string screen_;
    std::optional<std::string> lost_;
};

/// The home screen with nobody touching it.
struct Home final : LiveScene {
    Home();
};

/// Six against six, from the first blow on.
struct Battle final : LiveScene {
    Battle();
    std::optional<std::string> fault() const override;
};

/// A pack of antiques, with a finger that drags the list up and down without a rest.
class Pack final : public LiveScene {
public:
    explicit Pack(int items = 100);

private:
    void moveFinger() override;

    int frame_ = 0;
};

}  // namespace talvero::bench
