#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/timers.h"

union SDL_Event;

namespace talvero {

/// The real window, and the device behind it.
class Window final : public Device {
public:
    /// Without a `size`: `designSize`, or as much of it as fits the desktop.
    Window(const std::string& title, Size designSize, std::optional<Size> size);
    ~Window() override;

    /// Why the window could not be opened; empty when it is open.
    const std::string& error() const { return error_; }
    Renderer& renderer() { return *renderer_; }
    /// Sleeps until there is input or `patience` is over, and hands on all the input there is.
    void pumpEvents(InputListener& listener, Millis patience);

    std::string systemName() const override;
    void keepAwake() override;
    void runInBackground() override;
    void openUrl(const std::string& url) override;
    void showKeyboard(const Rect& field) override;
    void hideKeyboard() override;

private:
    void handle(const SDL_Event& event, InputListener& listener);
    double pixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

}  // namespace talvero
