/*
 * Feeds raw input to the client through two entry points. fuzzFrames() hands frames straight to
 * the message handlers between random taps, then sends the same bytes as a stream; fuzzFormats()
 * gives its input to the parsers and text widgets. freshClient() relaunches one client for many
 * inputs, and fuzzFrames() replays the login frames that the constructor recorded.
 */
#include "fuzz/targets.h"

#include <filesystem>
#include <random>

#include "core/util.h"
#include "fuzz/monkey.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "net/socket_manager.h"
#include "protocol/account.h"
#include "protocol/update_manifest.h"
#include "widgets/description_text.h"

namespace talvero {
namespace {

// The fuzzer reads the header too: bytes 2 and 3 are the frame length, 4 chooses what to open, 5
// seeds and counts the taps, 6 and 7 are the message number.
constexpr std::size_t kHeaderBytes = 8;

// The index is a byte modulo the number of entries, so adding or reordering entries changes what
// saved inputs open.
const Action kOpeners[] = {
    [] {},
    [] { openFeature(openPack); },
    [] { openFeature(openTeam); },
    [] { openFeature(openTasks); },
    [] { openFeature(openOptions); },
    [] { openFeature(openSummon); },
    [] { openFeature(openResonanceSummon); },
    [] { openFeature(openMail); },
    [] { openFeature(openChat); },
    [] { openFeature(resumeCultivation); },
    [] { openFeature([](BaseView* from) { openTower(from); }); },
    [] { openFeature([](BaseView* from) { openPetDevour(0, from); }); },
    [] { openFeature([](BaseView* from) { openItemDevour(GameConfig::TYPE_ANTIQUE, 0, from); }); },
    openWorldMap,
    openShop,
    openRecharge,
    goHome,
};

// Needs at least eight bytes, which the clamp in fuzzFrames() ensures for the fuzzed frames.
void dispatch(const Bytes& frame) {
    SocketManager::getInstance().dispatch(
        {frame[6] << 8 | frame[7], GBytesArray({frame.begin() + kHeaderBytes, frame.end()})});
}

/// As the server's byte stream, over the client's own connection to the sandbox, in pieces as a network might cut and
/// join it: mostly small ones that split a header, some that hold several frames.
void receiveAsStream(Driver& driver, std::string_view stream) {
    constexpr int kMostPieces = 24;
    SocketManager& socket = SocketManager::getInstance();
    if (socket.state() != SocketManager::State::Connected) {
        socket.initSocket("127.0.0.1", driver.sandbox()->gamePort());
        driver.wait(0ms);
    }
    // Seeding from the input makes its cuts repeat when it is replayed.
    std::minstd_rand cuts(static_cast<std::uint32_t>(std::hash<std::string_view>()(stream)));
    for (int piece = 1; piece <= kMostPieces && !stream.empty(); ++piece) {
        // The 24th piece takes all that is left, which bounds the loop. Before that, about three
        // in four are 1 to 12 bytes long and the others up to 600.
        const std::size_t most = piece == kMostPieces ? stream.size() : 1 + cuts() % (cuts() % 4 ? 12 : 600);
        driver.sandbox()->sendAsIs(stream.substr(0, most));
        stream.remove_prefix(std::min(most, stream.size()));
        driver.wait(20ms);
    }
}

}  // namespace

FuzzTargets::FuzzTargets() {
    Driver driver({}, {.veteran = true});
    driver.wait(7s);
    for (const SeenButton& button : Survey::take().buttons) {
        if (button.picture == iconUrl("19.png")) driver.tap(button.area.centre());
    }
    login_ = driver.sandbox()->sentFrames();

    // What a pack lacks comes from the built one, so that one is replaced too.
    fontOnly_ = makeTemporaryFolder("talvero-fuzz");
    if (fontOnly_.empty()) return;
    std::filesystem::create_directory(fontOnly_ + "/embedded");
    std::filesystem::copy_file(platform().files.embeddedPath("ShaoER.ttf"), fontOnly_ + "/embedded/ShaoER.ttf");
}

FuzzTargets::~FuzzTargets() {
    // The client goes first, as it was given this folder to work with. The error code keeps a
    // failed removal from throwing out of the destructor.
    driver_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(fontOnly_, ignored);
}

Driver& FuzzTargets::freshClient() {
    if (driver_ && !driver_->device().exiting()) {
        driver_->relaunch();
        driver_->takeWarnings();
    } else {
        // Frees the old client before the new one is built; the assignment alone would have both
        // alive at once.
        driver_.reset();
        driver_ = std::make_unique<Driver>(Settings{.resources = "/nonexistent", .size = Size{64, 96}},
                                           sandbox::Options{}, fontOnly_);
    }
    return *driver_;
}

void FuzzTargets::fuzzFrames(std::string_view input) {
    constexpr int kMostFrames = 12;
    const std::string_view whole = input;
    Driver& driver = freshClient();
    driver.wait(1s);
    for (const Bytes& frame : login_) dispatch(frame);

    for (int count = 0; count < kMostFrames && input.size() >= kHeaderBytes; ++count) {
        // Lengths are taken leniently, so that a mutation which inserts or removes bytes still reaches a handler.
        const std::size_t stated = static_cast<std::uint8_t>(input[2]) * 256u + static_cast<std::uint8_t>(input[3]);
        // The loop condition keeps the upper bound at eight or more, as std::clamp requires. A
        // stated 0 becomes 8, and 65535 in an input of 40 bytes becomes 40.
        const Bytes frame(input.begin(), input.begin() + std::clamp(stated, kHeaderBytes, input.size()));
        input.remove_prefix(frame.size());

        kOpeners[frame[4] % std::size(kOpeners)]();
        dispatch(frame);
        Monkey monkey(driver, frame[5]);
        // A byte of 131 means 131 % 8 = 3 taps, each followed by 1.5 seconds.
        for (int tap = 0; tap < frame[5] % 8; ++tap) {
            monkey.tapSomething();
            driver.wait(frame[5] < 128 ? 50ms : 1500ms);
        }
        driver.wait(100ms);
        if (frame[4] >= 240) driver.client().draw(driver.renderer());  // it costs more than all the rest
    }
    // The frames above bypassed the connection, so its splitting of the stream is reached only
    // here.
    receiveAsStream(driver, whole);
}

void FuzzTargets::fuzzFormats(std::string_view input) {
    std::string text(input);
    readAccountReply(text);
    readBulletinReply(text);
    readUpdateManifest(text);

    Driver& driver = freshClient();
    const Pooled<Scope> ui = CorePool::getInstanceFromPool<Scope>();
    Scene::layer(LAYER_VIEW).addChild(*ui);
    ui->markup(text).wrapped(200).outlined();
    ui->label(text).fitted(100);
    ui->add<ShuoMingTip>(text, 200);
    // The parser goes by the name, so the same bytes are tried as a picture, a sheet, a clip and a
    // text.
    for (const char* url : {"a.png", "role/a.bpng", "a.bswf", "a.txt"}) {
        const std::optional<LoadFile> file = parseResource(url, [&] { return text; });
        if (!file) continue;
        parseMapObject(file->text);
        ui->picture(file->frames ? file->frames->bitmapdataSet.back().bitmapdata : file->picture);
    }
    driver.client().draw(driver.renderer());
}

}  // namespace talvero
