/*
 * Exercises the platform services: file access bound to folders, font fallback, device detection,
 * timers, redrawing after textures are dropped, and sound decoding. Tests on the Services fixture
 * share its machine, renderer and warnings, while the others build their own objects. Where a
 * warning is expected, std::exchange hands the list to the matcher and empties it in one step, so
 * a later check sees only newer warnings.
 */
#include <fmt/format.h>

#include "platform/log.h"
#include "support/bare_stage.h"
#include "support/pack_copy.h"

namespace talvero {
namespace {

using Services = BareStage;

TEST_F(Services, PathsStayInsideTheirFolders) {
    EXPECT_TRUE(machine.files.readPackaged("txt/magsound.txt"));
    // The first two name no file, and the rest climb with .. or start at the root. The successful
    // read above shows that a refusal here is not due to a missing pack.
    for (const char* path : {"", "txt", "../resources/txt/magsound.txt", "txt/../../build.ninja", "/etc/passwd"}) {
        EXPECT_FALSE(machine.files.readPackaged(path)) << path;
    }
    EXPECT_FALSE(machine.files.writePrivate("../escaped", "x"));
    EXPECT_EQ(machine.files.publicPath("../escaped"), "");
}

TEST(Fonts, ADamagedFaceGivesWayToTheNextWithAWarning) {
    const PackCopy pack;
    const std::string cut = pack.folder + "/embedded/ShaoER.ttf",
                      built = PackCopy::builtPack() + "/embedded/ShaoER.ttf";
    std::vector<std::string> warnings;
    const Connection listener = onWarning([&](const std::string& text) { warnings.push_back(text); });
    // Cut early it cannot open; cut late it opens and then has no glyphs.
    for (const std::size_t bytes : {1'000, 15'000'000}) {
        pack.cut("embedded/ShaoER.ttf", bytes);
        // With no second face to turn to, the failure is reported through error(), which names the
        // path.
        const Fonts neither({cut});
        EXPECT_FALSE(neither.loaded()) << bytes;
        EXPECT_EQ(neither.error(), "cannot draw with the font " + cut);
        Fonts fonts({cut, built});
        EXPECT_TRUE(fonts.loaded());
        EXPECT_EQ(fonts.error(), "");
        // The cut face has no usable glyphs in either pass, so this width has to come from the
        // second path.
        EXPECT_GT(fonts.advance(U'岚', 20), 0);
        // Exactly one warning may arise from both constructions of a pass together. Emptying the
        // list lets the second pass count from zero.
        EXPECT_THAT(std::exchange(warnings, {}), testing::ElementsAre(testing::HasSubstr(cut))) << bytes;
    }
}

TEST(Device, IsAnIPhoneByTheFirstWordOfItsSystemName) {
    HeadlessDevice device;
    // The whole first word counts, not a prefix: iPhoneSimulator starts with the same letters and
    // is still refused.
    for (const auto& [name, iPhone] : {std::pair{"iPhone OS 17", true},
                                       {"iPhone", true},
                                       {"iPhoneSimulator", false},
                                       {"Android", false},
                                       {"", false}}) {
        device.system = name;
        EXPECT_EQ(device.onIPhone(), iPhone) << name;
    }
}

TEST(Timers, FireInOrderAndNeverInABurst) {
    Timers clock;
    std::string log;
    // Due at 20 ms, but the callback due at 10 ms cancels it during the same advance, so no x is
    // logged. This works only if due timers run in time order and a cancellation takes effect at
    // once.
    Connection cancelled = clock.after(20ms, [&] { log += 'x'; });
    const Connection ticks = clock.every(25ms, [&] { log += 't'; });
    const Connection first = clock.after(10ms, [&] {
        log += 'a';
        cancelled.cancel();
    });
    // One jump passes 40 periods of 25 ms, yet the repeating timer logs a single t. The missed
    // ticks are dropped and the next one is due 25 ms after the time reached, at 1025 ms.
    clock.advanceTo(1s);
    EXPECT_EQ(log, "at");
    EXPECT_FALSE(first.active());
    EXPECT_EQ(clock.nextDue(), 1025ms);
}

TEST_F(Services, PicturesComeBackAfterTheRendererIsReset) {
    ui().backdrop("map/map0.jpg");
    ui().frame({400, 300}).label("岚珀纪", F7).outlined().at({40, 40});
    ui().button("确定").at({40, 120}).setGrey(true);
    ui().creature(101, 4).at({200, 120}).setRotation(20);
    const Pixels before = render();
    renderer.forgetTextures();
    EXPECT_TRUE(render().data == before.data);
    // Two equally blank pictures would also match, so this makes sure that something was drawn.
    EXPECT_NE(before.at(320, 480), before.at(20, 20));
}

TEST_F(Services, EverySoundOfThePackDecodes) {
    // Has to precede openAudio(), since SDL reads the variable when it opens its audio; the dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> speaker = openAudio();
    // Playing through SilentAudio would prove nothing about decoding, so the test stops here if
    // that is what was opened.
    ASSERT_EQ(dynamic_cast<SilentAudio*>(speaker.get()), nullptr);
    for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 100, 101}) {
        const std::string path = fmt::format("sound/{}.mp3", id);
        speaker->load(path, machine.files.readPackaged(path).value_or(""));
        speaker->play(id < 100 ? Audio::Voice::Effect : Audio::Voice::Music, path, 0.3);
    }
    speaker->load("noise", "not a sound");
    // The list must hold this one warning alone, which also shows that none of the files loaded
    // above gave one.
    EXPECT_THAT(std::exchange(warnings, {}), testing::ElementsAre("cannot decode noise"));
}

}  // namespace
}  // namespace talvero
