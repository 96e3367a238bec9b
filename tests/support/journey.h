#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "protocol/command_config.h"
#include "support/wire.h"

namespace talvero {

/// A fresh client and its sandbox, played by taps over a real socket. A warning that the test has not taken from the
/// driver fails it. At its end, every kind of reply that it saw arrives again, cut short at many lengths.
class Journey : public testing::Test {
protected:
    /// Starts the client, without any time having passed. `builtInPack` takes the place of the program's own pack.
    void launch(const sandbox::Options& options = {.veteran = true}, Settings settings = {},
                const std::string& builtInPack = "");
    /// From wherever the launch has got to, through the login to the home screen; as a veteran unless launched already.
    void logIn();
    /// The first half of `logIn`: up to the tap on the enter button.
    void enterServer();
    void TearDown() override;

    Driver& driver() { return *driver_; }
    sandbox::Sandbox& server() { return *driver_->sandbox(); }

    void wait(Millis duration) { driver_->wait(duration); }
    /// Waits frame by frame; fails the test when `limit` passes first.
    void waitUntil(const std::function<bool()>& done, Millis limit = 60s);
    void waitForScreen(std::string_view name);
    void tap(Point point) { driver_->tap(point); }
    /// The topmost such text.
    void tapText(std::string_view text);
    /// The topmost button with this label, or with this short picture name, such as "30.png".
    void tapButton(std::string_view labelOrPicture);
    /// The button with this label or picture that is nearest to a text in height: the one in that text's row.
    void tapBeside(std::string_view text, std::string_view labelOrPicture);
    void drag(Point from, Point to) { driver_->drag(from, to); }
    /// Taps the topmost field that shows `shown`, empties it and types.
    void typeInto(std::string_view shown, const std::string& text);
    /// Into the focused field, as a Chinese input method does: the letters while they are spelt, then the phrase.
    void spell(std::string_view letters, const std::string& phrase);

    enum class Building { Tower, Summoning, Activities, Shop, Ladder, Mail };
    /// From the home screen: walks there and waits until its feature has opened.
    void visit(Building building);

    static std::string screen() { return currentScreenName(); }
    static std::vector<std::string> texts();
    static testing::AssertionResult sees(std::string_view text);
    static testing::AssertionResult seesPart(std::string_view part);
    static bool seesButton(std::string_view labelOrPicture);
    /// By its short name, or the end of its path.
    static bool seesPicture(std::string_view name);

    /// The fields, after the sub-command, of every such request so far.
    std::vector<Bytes> sent(int type, int subCommand);
    /// Hands the client a message of a family, as if the server had sent it. `fields` is in the notation of `wire`.
    void receive(int type, int subCommand, std::string_view fields = {});

    /// Set it before the launch to let the login reward, the activity list and lucky drops come up by themselves.
    bool greeted = false;
    /// A reply shorter than this is cut at every length. Cutting a long one everywhere takes a while.
    int mostCutsPerReply = 100;

private:
    void keepClear();

    std::unique_ptr<Driver> driver_;
};

}  // namespace talvero
