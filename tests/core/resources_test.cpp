/*
 * Exercises the loading, parsing and caching of resources, together with the pool, the stretching
 * helpers, the sound switch, the time texts and the flights. The fixture's tests run on a bare
 * stage, where wait() moves loads, clips and flights forward. Sheets and clips with chosen
 * contents come from container(), which writes a PNG, appends texts and hands the bytes to the
 * real parser.
 */
#include "core/sound_manager.h"
#include "core/tools.h"
#include "core/util.h"
#include "support/bare_stage.h"

namespace talvero {
namespace {

using testing::ElementsAre;

class Resources : public BareStage {
protected:
    /// A PNG whose pixels count its columns, with text chunks behind its end marker.
    LoadFile container(const std::string& url, Size size, const std::map<std::string, std::string>& texts) {
        Pixels pixels(static_cast<int>(size.w), static_cast<int>(size.h));
        // The lowest byte of a pixel is its column, so one pixel tells which part of a sheet a
        // frame was cut from.
        for (std::size_t i = 0; i < pixels.data.size(); ++i) pixels.data[i] = 0xFF000000 | i % pixels.width;
        const std::string path = machine.files.publicPath("container.png");
        savePng(pixels, path);
        std::string bytes = readFile(path).value_or("");
        for (const auto& [key, value] : texts) {
            // A chunk is a four-byte big-endian length, a type, the data and a checksum. One
            // length byte suffices while the data stays within 255 bytes: "sheet" with
            // "2,4,1,4,1,1" gives 5 + 1 + 11 = 17. The checksum is a dummy, so these tests rely on
            // the parser not comparing it.
            bytes += std::string(3, '\0') + static_cast<char>(key.size() + 1 + value.size()) + "tEXt" + key + '\0' +
                     value + "crc!";
        }
        return parseResource(url, [bytes] { return bytes; }).value_or(LoadFile());
    }
};

TEST_F(Resources, LoadsAreAnsweredInOrderAndOnlyWhileWanted) {
    std::string log;
    const auto note = [&](char mark) { return [&log, mark](const LoadFile&) { log += mark; }; };
    ui().load(iconUrl("27.png"), [&](const LoadFile&) {
        log += 'a';
        // Asked for while an answer is being given, this one queues behind b and c, although its
        // picture has just been loaded.
        ui().load(iconUrl("27.png"), note('d'));
    });
    Scope& leaving = ui().group();
    leaving.load(iconUrl("30.png"), note('x'));
    ui().loadAll({iconUrl("33.png"), "txt/magsound.txt"}, [&](const std::vector<LoadFile>& files) {
        log += files[0].picture && files[1].text.starts_with("id\t") ? 'b' : '?';
    });
    ui().load(iconUrl("27.png"), note('c'));
    // Removing the group before the wait withdraws its load: no x is logged, and the picture does
    // not even reach the cache.
    ui().remove(&leaving);
    wait();
    ui().load(iconUrl("27.png"), note('e'));
    EXPECT_EQ(log, "abcde") << "the last one is cached, and answered at once";
    EXPECT_FALSE(LoadManager::getInstance().isCached(iconUrl("30.png")));
}

TEST_F(Resources, ABitmapShowsThePathAskedForLastAndOutlivesTheCache) {
    GBitmap& bitmap = ui().picture(mapUrl(0)).load("icon/../" + iconUrl("30.png")).load(iconUrl("30.png"));
    wait();
    LoadManager::getInstance().disposeByUrl(iconUrl("30.png"));
    EXPECT_EQ(bitmap.picture().pixels().width, 2 * 47);
}

TEST_F(Resources, AMissingFileIsAStandInThatPlaysThrough) {
    int plays = 0;
    ui().animation(effectUrl(9999)).playOnceFunc = [&] { ++plays; };
    const GBitmap& backdrop = ui().picture(mapUrl(9999));
    const GBitmap& button = ui().picture(iconUrl("9999.png"));  // a family without a stand-in of its own
    const GBitmap& nameless = ui().picture("");
    wait(500ms);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(backdrop.localBounds().size(), kSurface);
    EXPECT_EQ(button.localBounds().size(), Size(236, 54));
    EXPECT_NE(nameless.picture(), backdrop.picture());
    EXPECT_EQ(std::exchange(warnings, {}).size(), 4u);
}

TEST_F(Resources, AStandInTakesTheSizeAndTheFootingOfWhatItReplaces) {
    // The sheet text gives the foot point, the number of frames, their width and the portrait
    // offset. The 4x4 frame goes to the bottom middle of 8x6, two to the right and two down, so
    // its foot moves from (2, 4) to (4, 6) and the portrait offset from (1, 1) to (3, 3).
    const LoadFile sheet =
        fitted("role/c7.bpng", container("role/standin.bpng", {4, 4}, {{"sheet", "2,4,1,4,1,1"}}), Size(8, 6));
    const GBitmapData& frame = sheet.frames->bitmapdataSet.front();
    EXPECT_EQ(frame.bitmapdata.size(), Size(8, 6));
    EXPECT_EQ(std::pair(frame.offset, frame.offsetClip), std::pair(Point(-4, -6), Point(3, 3)))
        << "it stands on the same point, and its portrait moves with it";

    const LoadFile icon = fitted("icon/7.jpg", container("icon/standin.jpg", {4, 4}, {}), Size(8, 6));
    EXPECT_EQ(icon.url, "icon/7.jpg");
    EXPECT_THAT(std::vector({icon.picture.pixels().at(1, 1), icon.picture.pixels().at(2, 1)}),
                ElementsAre(0u, 0xFF000000u))
        << "in the middle";
}

TEST_F(Resources, SheetsAndClipsAreCutByTheirTexts) {
    const LoadFile sheet = container("role/c1.bpng", {256, 80}, {{"sheet", "10,20,4,64,5,x"}});
    ASSERT_EQ(sheet.frames->bitmapdataSet.size(), 4u);
    const GBitmapData& third = sheet.frames->bitmapdataSet[2];
    EXPECT_EQ(third.bitmapdata.size(), Size(64, 80));
    // The third frame begins at column 2 * 64 = 128, so its second pixel is column 129.
    EXPECT_EQ(third.bitmapdata.pixels().at(1, 0) & 255, 129u);
    EXPECT_EQ(std::pair(third.offset, third.offsetClip), std::pair(Point(-10, -20), Point(5, 0)));

    const LoadFile clip = container("a.bswf", {20, 20}, {{"clip", "1,2,10,10,12"}, {"labels", "1,5,9"}});
    EXPECT_THAT(clip.frames->bitmapFrameIndex, ElementsAre(1, 5, 9));
    EXPECT_EQ(clip.frames->maxFrames, 12);

    for (const char* damaged : {"", "0,0,4,0", "0,0,-1,64"}) {
        EXPECT_FALSE(container("b.bpng", {8, 8}, {{"sheet", damaged}}).picture) << damaged;
    }
}

TEST_F(Resources, AnEffectKeepsOnlyItsInkAndKeepsItInPlace) {
    const FileReader read = [&] { return machine.files.readPackaged(effectUrl(1)); };
    // The same bytes are parsed under two names, and only the effect path leads to trimming.
    const auto whole = parseResource("a.bswf", read)->frames, trimmed = parseResource(effectUrl(1), read)->frames;
    const auto shown = [&](const GBitmapData& frame) {
        ui().clear();
        ui().picture(frame.bitmapdata).at(frame.offset + Point{300, 300});
        return render().data;
    };
    EXPECT_LT(trimmed->bitmapdataSet[0].bitmapdata.width(), whole->bitmapdataSet[0].bitmapdata.width());
    for (const std::size_t i : {0, 5}) EXPECT_TRUE(shown(trimmed->bitmapdataSet[i]) == shown(whole->bitmapdataSet[i]));
}

TEST_F(Resources, AClipNeverShowsItsLastFrameAndMayReleaseItself) {
    // The answer is the index of the last label at or before the frame: 7 lies between 5 and 9 and
    // gives 1. A frame further on, such as 12, gives 0.
    for (const auto& [frame, label] : {std::pair{1, 0u}, {3, 0u}, {5, 1u}, {7, 1u}, {9, 2u}, {12, 0u}}) {
        EXPECT_EQ(Util::getNearValueInVec({1, 5, 9}, frame), label) << frame;
    }
    int frames = 0;
    ui().load(effectUrl(1), [&](const LoadFile& file) { frames = file.frames->maxFrames; });
    const Ref<GMovieClip> clip = ui().animation(effectUrl(1));
    clip->playOnceFunc = [&] { ui().remove(clip.get()); };
    wait();
    // With N frames the clip lives through N - 1 ticks and is gone with the next, removed by its
    // own callback.
    wait((frames - 1) * Scene::kFrame);
    EXPECT_TRUE(clip);
    wait(Scene::kFrame);
    EXPECT_FALSE(clip);
}

TEST_F(Resources, TablesAndStoredTexts) {
    // The short second row gets no b at all, and the line end after it opens one more row, whose a
    // is empty.
    EXPECT_THAT(parseMapObject("a\tb\r\n1\t2\r\n3\r\n"),
                ElementsAre(TextTableRow{{"a", "1"}, {"b", "2"}}, TextTableRow{{"a", "3"}}, TextTableRow{{"a", ""}}));
    EXPECT_THAT(parseSizes("path\tw\th\r\na\t10\t20\r\nb\tx\t5\r\nc\t0\t5\r\nd\t9000\t1\r\ne\t3\r\n"),
                ElementsAre(std::pair("a", Size(10, 20))))
        << "a row without a size, or with one that no picture can have, is left out";
    LoadManager::writeText("岚1", "txt/a.cok");
    // Two big-endian length bytes come first: 3 bytes for the character and 1 for the digit make
    // 4. The next text states 257 but has only five bytes, so nothing is read from it.
    EXPECT_EQ(machine.files.readPrivate("txt/a.cok"), std::string("\0\4岚1", 6));
    EXPECT_EQ(LoadManager::readText("txt/a.cok"), "岚1");
    machine.files.writePrivate("txt/a.cok", "\1\1short");
    EXPECT_EQ(LoadManager::readText("txt/a.cok"), "");
}

TEST_F(Resources, ThePoolHandsOutTheOldestFreePlace) {
    std::vector<GBitmap*> made;
    for (int i = 0; i < 4; ++i) made.push_back(&ui().add<GBitmap>().at({5, 5}));
    const std::size_t size = CorePool::size();
    for (const int i : {2, 1, 3}) ui().remove(made[i]);
    const GBitmap& again = ui().add<GBitmap>();
    // Place 2 was freed first, but place 1 was made earlier and wins. It comes back at the origin,
    // not at (5, 5), and the pool does not grow.
    EXPECT_EQ(&again, made[1]);
    EXPECT_EQ(again.position(), Point());
    EXPECT_EQ(CorePool::size(), size);
}

TEST(Stretch, KeepsTheEdgesAndRepeatsTheBand) {
    Pixels source(5, 1);
    source.data = {1, 2, 3, 4, 5};
    const Picture picture(source);
    // One column stays on the left and two on the right; the five between them repeat the band 2,
    // 3 and break off within it.
    EXPECT_THAT(Tools::getCurBitmapData_X(picture, {8, 1}, {1, 3}).pixels().data, ElementsAre(1, 2, 3, 2, 3, 2, 4, 5));
    std::swap(source.width, source.height);
    EXPECT_THAT(Tools::getCurBitmapData_Y(Picture(source), {1, 2}, {1, 3}).pixels().data, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(picture.part({3, 0, 3, 1}).pixels().data, ElementsAre(4, 5, 0));
}

TEST_F(Resources, TheSoundSwitchGatesEverything) {
    const auto& audio = static_cast<SilentAudio&>(*machine.audio);
    SoundManager& sound = SoundManager::getInstance();
    wait();
    sound.playBackGroundSound(101);
    sound.playSoundByEffect(6);
    EXPECT_EQ(audio.music + audio.lastEffect, "");

    sound.setBackGroundAndEffect(true);
    sound.playBackGroundSound(101);
    sound.playSoundByEffect(6);
    sound.playSoundByEffect(17);
    EXPECT_EQ(std::tie(audio.music, audio.musicStarts, audio.lastEffect),
              std::tuple("sound/101.mp3", 1, "sound/0.mp3"));

    sound.setBackGroundAndEffect(false);
    // Asked for while the switch is off, 100 does not replace 101 as the music to resume.
    sound.playBackGroundSound(100);
    EXPECT_EQ(audio.music + audio.lastEffect, "");
    sound.setBackGroundAndEffect(true);
    EXPECT_EQ(audio.music, "sound/101.mp3") << "the music last made current comes back";
}

TEST(Util, TimeTexts) {
    EXPECT_EQ(Util::formatDate(3725), "01:02:05");
    EXPECT_EQ(Util::formatDate(360'000), "100:00:00");
    EXPECT_EQ(Util::formatDate(-5), "00:00:00");
    EXPECT_EQ(Util::formatDate2(7260), "2时1分");
    EXPECT_EQ(Util::formatDate3(3725), "02:05");
}

TEST_F(Resources, EveryFlightEndsAndNoneOutlivesItsObject) {
    int arrivals = 0;
    for (const Point target : {Point{0, 0}, {30, -40}, {599, 0}, {-3000, 1700}}) {
        GBitmap& icon = ui().add<GBitmap>();
        // An arrival counts only at the exact target, and the first flight, which has no distance
        // to cover, must report one too.
        ui().hold(Util::iconMove(icon, target, [&, target] { arrivals += icon.position() == target; }));
        wait(3s);
    }
    GBitmap& leaving = ui().add<GBitmap>();
    ui().hold(Util::iconAlpha(leaving, 0.1, [&] { ++arrivals; }));
    ui().remove(&leaving);
    wait(3s);
    EXPECT_EQ(arrivals, 4);
}

}  // namespace
}  // namespace talvero
