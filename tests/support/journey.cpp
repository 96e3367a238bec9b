/*
 * Drives the whole client through taps and checks what it shows by surveying the stage. `launch`
 * owns the one driver, the other methods go through it, and `enterServer` launches with the
 * default options if no test has done so. Waiting advances the client by frames until a condition
 * holds, and the checks read the screen afresh at each call. `TearDown` then reuses the frames
 * that the sandbox sent as malformed input, before the driver goes.
 */
#include "support/journey.h"

#include <fstream>
#include <set>

#include <fmt/format.h>

#include "core/scene.h"
#include "core/util.h"
#include "game/activities/activity_list.h"
#include "game/activities/login_reward_view.h"
#include "game/home/home_view.h"
#include "net/socket_manager.h"
#include "platform/unicode.h"
#include "sandbox/families/extra_drops.h"
#include "sandbox/world.h"

namespace talvero {
namespace {

// Bytes 6 and 7 hold the type, high byte first. The body starts at byte 8 with its two-byte
// sub-command.
constexpr int kFrameHeader = 8;

/// The first frame of each type and sub-command.
std::vector<Bytes> oneOfEachKind(std::vector<Bytes> frames) {
    // Captured by reference, because the algorithm may copy its predicate and the copies must
    // share one set. Frames too short to hold a sub-command are dropped.
    std::set<Bytes> kinds;
    std::erase_if(frames, [&](const Bytes& frame) {
        return frame.size() < kFrameHeader + 2 || !kinds.emplace(frame.begin() + 6, frame.begin() + 10).second;
    });
    return frames;
}

// The body grows from empty but never reaches its full length. With 100 cuts, a frame of 250 bytes
// gets a stride of 1 + 250 / 100 = 3 and so 81 cuts, while one of 99 bytes is cut at every length.
// `mostCuts` must not be 0.
void deliverCutShort(const Bytes& frame, int mostCuts) {
    const int stride = 1 + static_cast<int>(frame.size()) / mostCuts;
    for (int length = kFrameHeader; length < std::ssize(frame); length += stride) {
        SocketManager::getInstance().dispatch(
            {frame[6] << 8 | frame[7], GBytesArray({frame.begin() + kFrameHeader, frame.begin() + length})});
    }
}

/// Each reply behind the one that came before it, which often opens its screen.
void saveAsSeeds(const std::vector<Bytes>& frames, const std::string& folder) {
    std::string previous;
    for (const Bytes& frame : frames) {
        // The exchange hands out the old frame and stores the current one, so frames A, B, C give
        // the seeds A, AB and BC.
        const std::string seed =
            std::exchange(previous, {frame.begin(), frame.end()}).append(frame.begin(), frame.end());
        std::ofstream(fmt::format("{}/{:x}", folder, std::hash<std::string>()(seed)), std::ios::binary) << seed;
    }
}

}  // namespace

void Journey::launch(const sandbox::Options& options, Settings settings, const std::string& builtInPack) {
    // The old client must be gone before the next one is built; a plain assignment would build the
    // new one first.
    driver_.reset();
    driver_ = std::make_unique<Driver>(std::move(settings), options, builtInPack);
    keepClear();
}

// Needs a driver. The sandbox is checked because a driver may run without one.
void Journey::keepClear() {
    if (greeted) return;
    LoginRewardView::getInstance().isOpen = true;
    ExerciseUIView::getInstance().isOpen = false;
    if (driver_->sandbox()) server().world().state<sandbox::ExtraDropState>().percent = 0;
}

void Journey::enterServer() {
    if (!driver_) launch();
    keepClear();  // again, for a client that was relaunched
    waitForScreen("SelectServerUIView");
    tapButton("19.png");
}

void Journey::logIn() {
    enterServer();
    waitForScreen("HomeView");
}

void Journey::TearDown() {
    if (!driver_) return;
    // Drawing comes before the warnings are taken, so that a warning raised by it still fails the
    // test. The cut replies come after, so that their warnings do not.
    driver_->client().draw(driver_->renderer());
    EXPECT_THAT(driver_->takeWarnings(), testing::IsEmpty());
    if (driver_->sandbox()) {
        const std::vector<Bytes> replies = oneOfEachKind(server().sentFrames());
        for (const Bytes& frame : replies) deliverCutShort(frame, mostCutsPerReply);
        if (const char* folder = std::getenv("FUZZ_SEEDS")) saveAsSeeds(replies, folder);
    }
    // The count of pooled objects means something only once the client has been destroyed.
    driver_.reset();
    EXPECT_EQ(CorePool::inUse(), 0u) << "pooled objects have outlived the client";
}

// `done` is asked before the first wait, so a condition that already holds costs no frame. It runs
// once a frame and may act as well, as the one in `skipFight` does. A timeout ends only this
// method, and the caller goes on with a failed test.
void Journey::waitUntil(const std::function<bool()>& done, Millis limit) {
    driver_->settle();
    for (Millis waited = 0ms; !done(); waited += Scene::kFrame) {
        ASSERT_LT(waited, limit) << "still on " << screen() << ": " << testing::PrintToString(texts());
        wait(Scene::kFrame);
    }
}

void Journey::waitForScreen(std::string_view name) {
    // The failure message names only the screen that is showing, so the trace adds the one that
    // was awaited.
    SCOPED_TRACE(name);
    waitUntil([=] { return screen() == name; });
}

void Journey::tapText(std::string_view text) {
    EXPECT_TRUE(driver_->tapText(text)) << sees(text).message();
}

void Journey::tapButton(std::string_view labelOrPicture) {
    ASSERT_TRUE(driver_->tapButton(labelOrPicture)) << "no button " << labelOrPicture << " on " << screen();
}

void Journey::tapBeside(std::string_view text, std::string_view labelOrPicture) {
    ASSERT_TRUE(driver_->tapBeside(text, labelOrPicture))
        << "no " << labelOrPicture << " beside " << text << " on " << screen();
}

void Journey::typeInto(std::string_view shown, const std::string& text) {
    tapText(shown);
    // The tap may put the caret anywhere in the text, and Backspace removes only what stands
    // before it. Characters are counted, not bytes: "火枪" takes 2 presses, though it has 6 bytes.
    driver_->press(Key::End);
    for (std::size_t i = 0; i < characterCount(shown); ++i) driver_->press(Key::Backspace);
    EXPECT_TRUE(driver_->type(text)) << shown << " is no field";
}

void Journey::spell(std::string_view letters, const std::string& phrase) {
    // For "huo" the client is given "h", "hu" and "huo". The cut is by bytes, so the letters must
    // be ASCII.
    for (std::size_t typed = 1; typed <= letters.size(); ++typed) {
        driver_->client().textComposed(std::string(letters.substr(0, typed)));
        driver_->settle();
    }
    EXPECT_TRUE(seesPart(letters)) << "the letters show while they are spelt";
    driver_->client().textEntered(phrase);
    driver_->client().textComposed("");
    driver_->settle();
    // This searches every text on the screen, so neither the phrase nor another label may contain
    // the letters.
    EXPECT_FALSE(seesPart(letters));
}

void Journey::visit(Building building) {
    ASSERT_EQ(screen(), "HomeView");
    // The enumerator is the index into the map's records, so `Building` must keep their order.
    const HomeBuildingRecord& place = HomeView::getInstance().mapBtns->at(static_cast<std::size_t>(building));
    tap({place.posx, place.posy - 40});
    waitUntil([] { return screen() != "HomeView"; }, 10s);
}

std::vector<std::string> Journey::texts() {
    std::vector<std::string> all;
    for (SeenText& seen : Survey::take().texts) all.push_back(std::move(seen.text));
    return all;
}

testing::AssertionResult Journey::sees(std::string_view text) {
    const std::vector<std::string> all = texts();
    return testing::AssertionResult(std::find(all.begin(), all.end(), text) != all.end())
           << fmt::format("looked for \"{}\" on {} among: {}", text, screen(), fmt::join(all, " | "));
}

testing::AssertionResult Journey::seesPart(std::string_view part) {
    // A part is sought in the joined line, so it can match across two texts only if it includes
    // the separator.
    const std::string all = fmt::format("{}", fmt::join(texts(), " | "));
    return testing::AssertionResult(all.find(part) != all.npos)
           << fmt::format("looked for \"{}\" on {} in: {}", part, screen(), all);
}

bool Journey::seesButton(std::string_view labelOrPicture) {
    return !buttonsCalled(labelOrPicture).empty();
}

bool Journey::seesPicture(std::string_view name) {
    const std::vector<std::string> urls = Survey::take().pictures;
    // A short name must match its whole address, since "30.png" is also the end of "130.png".
    const bool isShort = !name.empty() && name.front() >= '0' && name.front() <= '9';
    return std::any_of(urls.begin(), urls.end(),
                       [=](const std::string& url) { return isShort ? url == iconUrl(name) : url.ends_with(name); });
}

std::vector<Bytes> Journey::sent(int type, int subCommand) {
    std::vector<Bytes> bodies;
    for (const sandbox::Request& request : server().requests()) {
        if (request.type == type && request.sub == subCommand) bodies.push_back(request.fields);
    }
    return bodies;
}

void Journey::receive(int type, int subCommand, std::string_view fields) {
    // The high bit marks a message from the server, so callers pass the same type here as to
    // `sent`: 0x0003 arrives as 0x8003.
    SocketManager::getInstance().dispatch({type | 0x8000, request(subCommand).putBytes(wire(fields))});
    driver_->settle();
}

}  // namespace talvero
