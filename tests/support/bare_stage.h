#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "platform/platform.h"
#include "widgets/scope.h"

namespace talvero {

/// The platform and an empty, ticking scene, without the application: for tests of one widget at a time.
class BareStage : public testing::Test {
protected:
    BareStage();
    ~BareStage() override;

    static Stage& stage() { return Scene::getInstance().stage; }
    Scope& ui() { return *ui_; }
    /// Finishes the pending loads, and lets time pass.
    static void wait(Millis duration = 0ms);
    static void tap(Point point);
    Pixels render();

    /// The private storage, which goes with the test.
    const std::string folder;
    HeadlessDevice device;
    Platform machine;
    Renderer renderer{kSurface};
    /// Must be empty again by the end of the test.
    std::vector<std::string> warnings;

private:
    Connection warningListener_;
    Pooled<Scope> ui_;
};

}  // namespace talvero
