#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace talvero {

inline bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The operating system, as far as the client speaks to it.
class Device {
public:
    virtual ~Device() = default;

    /// Begins with "iPhone" on iOS.
    virtual std::string systemName() const = 0;
    /// iOS: the system's name up to its first space is "iPhone".
    bool onIPhone() const;
    virtual void keepAwake() = 0;
    virtual void runInBackground() = 0;
    /// Opens an http or https address in the browser.
    virtual void openUrl(const std::string& url) = 0;
    /// `field` is in device pixels; the keyboard and the input method's candidates keep clear of it.
    virtual void showKeyboard(const Rect& field) = 0;
    virtual void hideKeyboard() = 0;

    /// Three numbers with dots between them.
    static std::string applicationVersion();
    /// The main loop ends after the present frame.
    void exit() { exiting_ = true; }
    bool exiting() const { return exiting_; }

private:
    bool exiting_ = false;
};

/// The device of a client without a window: it only remembers what it was asked.
class HeadlessDevice final : public Device {
public:
    std::string systemName() const override { return system; }
    void keepAwake() override {}
    void runInBackground() override {}
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void showKeyboard(const Rect&) override { keyboardShown = true; }
    void hideKeyboard() override { keyboardShown = false; }

    std::string system = "Linux";
    std::vector<std::string> openedUrls;
    bool keyboardShown = false;
};

/// The native extension of a phone package.
class DeviceExtension {
public:
    virtual ~DeviceExtension() = default;

    virtual bool isSupported() const = 0;
    virtual std::string deviceIdentifier() const = 0;
    /// Hands a complete package in the public folder to the device's installer. The client never runs a package:
    /// checking its signature is the installer's job, and an implementation must not go round that.
    virtual void installPackage(const std::string& fileName) = 0;
};

/// Installs nothing.
class LocalDeviceExtension final : public DeviceExtension {
public:
    bool isSupported() const override { return true; }
    std::string deviceIdentifier() const override { return "local-device"; }
    void installPackage(const std::string& fileName) override { handedOver.push_back(fileName); }

    std::vector<std::string> handedOver;
};

}  // namespace talvero
