#pragma once

#include <vector>

#include "core/app_config.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/timers.h"

namespace talvero {

/// The application. Its host, a window's loop or the driver, gives it the time and the input, and lets it draw.
/// There is one at a time, and it needs a `Platform` that outlives it.
class Talvero final : public InputListener {
public:
    Talvero(const Settings& settings, Size stageSize);
    ~Talvero() override;

    /// What happens between frames: socket data, finished transfers, timers and loads. True when anything did.
    bool advanceTo(Millis now);
    /// Draws only if something has changed; true when it did.
    bool draw(Renderer& renderer);

    void pointerPressed(Point position) override;
    void pointerMoved(Point position) override;
    void pointerReleased(Point position) override;
    void keyPressed(Key key) override;
    void textEntered(const std::string& text) override;
    void textComposed(const std::string& text) override;
    void resized(Size size) override;
    void activated() override;
    void exposed() override;

private:
    void start();
    void probeNetwork();

    std::vector<Connection> wires_;
    Connection starting_, probe_;
};

}  // namespace talvero
