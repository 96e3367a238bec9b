/*
 * Runs the client without a window and operates it as a player would, against an outside server or
 * a sandbox that it starts itself. Taps, drags, text and keys go to the client and are followed by
 * settle(), which holds the virtual clock and spends real time until client and server have
 * nothing more to do. wait() moves the virtual clock, from one timer to the next. Texts and
 * buttons are looked up in what is on the screen after settling. The platform and the sandbox
 * outlive the client, so relaunch() starts a new client on the same data.
 */
#include "drive/driver.h"

#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "core/scene.h"
#include "net/socket_manager.h"
#include "net/wait_overlay.h"
#include "platform/log.h"

namespace talvero {
namespace {

/// In real time, without any sign of life.
constexpr Millis kPatience = 5s;
/// Virtual time would outrun even the quickest outside server, so a request gets a moment for its reply, and the reply
/// one for the pushes that follow it. They are short because a server may well stay silent.
constexpr Millis kTimeForReply = 150ms, kTimeForPushes = 30ms;

std::size_t bytesSent() {
    const TcpSocket* socket = SocketManager::getInstance().getSocket();
    return socket ? socket->bytesSent() : 0;
}

}  // namespace

std::string makeTemporaryFolder(std::string_view name) {
    namespace fs = std::filesystem;
    // With an error code these calls do not throw. Their failures are not looked at here; if the
    // parent folder is missing, mkdtemp fails and the result is an empty string.
    std::error_code failed;
    const fs::path parent = fs::read_symlink("/proc/self/exe", failed).parent_path() / ".." / "tmp";
    fs::create_directories(parent, failed);
    std::string path = parent / fmt::format("{}-XXXXXX", name);
    // mkdtemp replaces the six X in place, so path must be a writable string, and it holds the
    // real name only after the call.
    return mkdtemp(path.data()) ? path : "";
}

Driver::Driver(Settings settings, const sandbox::Options& sandboxOptions, const std::string& builtInPack)
    : warningListener_(onWarning([this](const std::string& text) { warnings_.push_back(text); })),
      settings_(std::move(settings)),
      renderer_(settings_.size.value_or(kSurface)) {
    // temporaryFolder_ is set only for a folder made here. The destructor deletes that one and
    // leaves a folder named in the settings alone.
    if (settings_.dataDir.empty()) settings_.dataDir = temporaryFolder_ = makeTemporaryFolder("talvero");
    // No account host means playing against a sandbox of one's own. Its address replaces the
    // payment callback in any case, but the bulletin and probe addresses only where none were
    // given.
    if (settings_.accountHost.empty()) {
        sandbox_ = std::make_unique<sandbox::Sandbox>(sandboxOptions);
        settings_.accountHost = sandbox_->baseUrl();
        settings_.channel.notifyUrl = sandbox_->baseUrl() + "/channel/paid";
        if (settings_.bulletinHost.empty()) settings_.bulletinHost = sandbox_->baseUrl();
        if (settings_.probeUrl.empty()) settings_.probeUrl = sandbox_->baseUrl() + "/";
        if (settings_.chatGroup.empty()) settings_.chatGroup = "000000";
    }
    platform_ = std::make_unique<Platform>(Files(settings_.resources, settings_.dataDir, builtInPack), device_,
                                           std::make_unique<SilentAudio>());
    relaunch();
}

Driver::~Driver() {
    // The client goes first, while the platform and its data folder still exist.
    client_.reset();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::relaunch() {
    // Without this, the new client would be built before the assignment destroyed the old one, and
    // two would exist at once.
    client_.reset();
    client_ = std::make_unique<Talvero>(settings_, renderer_.size());
}

bool Driver::somethingIsOnItsWay() const {
    if (platform_->http.busy() && !(sandbox_ && sandbox_->stalling())) return true;
    const TcpSocket* socket = SocketManager::getInstance().getSocket();
    if (socket && socket->connecting()) return true;
    // An outside server cannot be asked what it has received, so from here on only the sandbox's
    // counts can tell; timeToAnswer() makes up for the rest.
    if (!sandbox_ || !socket || !socket->open()) return false;
    const sandbox::Traffic traffic = sandbox_->traffic();
    // Compares both ends of the connection. If the client has sent 120 bytes and the sandbox has
    // received 80, 40 are still under way.
    return !traffic.open || traffic.received != socket->bytesSent() || traffic.sent != socket->bytesReceived();
}

Millis Driver::timeToAnswer() const {
    // The sandbox's counts make a grace period needless, and so does a client that has sent
    // nothing since it last came to rest.
    if (sandbox_ || bytesSent() == bytesSentAtRest_) return 0ms;
    return waiting() ? kTimeForReply : kTimeForPushes;
}

void Driver::settle() {
    using Clock = std::chrono::steady_clock;
    for (auto lastSign = Clock::now();;) {
        bytesSentAtRest_ = std::min(bytesSentAtRest_, bytesSent());  // a new connection counts from 0
        // Polled in a statement of its own, so that the sandbox gets its turn even when the client
        // has made progress; inside the || below it would be skipped.
        const bool served = sandbox_ && sandbox_->poll(timers().now());
        if (client_->advanceTo(timers().now()) || served) {
            lastSign = Clock::now();
            continue;
        }
        // One transfer that hangs is no reason to give up on the next.
        if (platform_->http.started() != std::exchange(transfersAtRest_, platform_->http.started())) stalled_ = false;
        const auto silence = Clock::now() - lastSign;
        const bool expecting = somethingIsOnItsWay();
        // Gives up after five seconds of silence. The flag outlives the call, so later calls do
        // not sit through the same five seconds again, and it clears once nothing is expected.
        stalled_ = expecting && (stalled_ || silence > kPatience);
        if ((!expecting || stalled_) && silence >= timeToAnswer()) break;
        std::this_thread::sleep_for(100us);
    }
    bytesSentAtRest_ = bytesSent();
}

void Driver::wait(Millis duration) {
    const Millis end = timers().now() + duration;
    settle();
    while (timers().now() < end && !device_.exiting()) {
        // Stops at each timer on the way, so that requests are answered at the virtual moment they
        // were sent. With 100 ms to wait and a timer due in 30, it goes to 30, settles, and then
        // goes on, never past the end.
        client_->advanceTo(std::min(timers().nextDue().value_or(end), end));
        settle();
    }
}

Point Driver::toDevice(Point point) const {
    return {point.x * renderer_.size().w / kSurface.w, point.y * renderer_.size().h / kSurface.h};
}

void Driver::tap(Point point) {
    settle();
    client_->pointerPressed(toDevice(point));
    client_->pointerReleased(toDevice(point));
    settle();
}

bool Driver::tapText(std::string_view text) {
    settle();
    const std::vector<SeenText> texts = Survey::take().texts;
    // Searches from the back, so of several equal texts the last one in the survey is tapped. The
    // whole text has to match.
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [=](const SeenText& seen) { return seen.text == text; });
    if (found != texts.rend()) tap(found->inView.centre());
    return found != texts.rend();
}

bool Driver::tapButton(std::string_view labelOrPicture) {
    settle();
    const std::vector<SeenButton> buttons = buttonsCalled(labelOrPicture);
    if (!buttons.empty()) tap(buttons.front().inView.centre());
    return !buttons.empty();
}

bool Driver::tapBeside(std::string_view text, std::string_view labelOrPicture) {
    settle();
    const std::vector<SeenText> seen = Survey::take().texts;
    const auto row = std::find_if(seen.rbegin(), seen.rend(), [=](const SeenText& each) { return each.text == text; });
    const std::vector<SeenButton> buttons = buttonsCalled(labelOrPicture);
    // Also guards the choice below, as std::ranges::min must not be given an empty range.
    if (row == seen.rend() || buttons.empty()) return false;
    const auto distance = [&](const SeenButton& button) {
        // Only the height counts, however far apart the two are sideways. For a text at y 300 and
        // buttons at 120, 290 and 460, the second is tapped.
        return std::abs(button.area.centre().y - row->area.centre().y);
    };
    tap(std::ranges::min(buttons, {}, distance).inView.centre());
    return true;
}

void Driver::drag(Point from, Point to) {
    constexpr int kSteps = 10;
    settle();
    client_->pointerPressed(toDevice(from));
    for (int step = 1; step <= kSteps; ++step) {
        // The factor 1.0 keeps the division from being one of integers, which would give 0 until
        // the last step. Step 10 lands on the end point.
        client_->pointerMoved(toDevice(from + (to - from) * (1.0 * step / kSteps)));
        wait(Scene::kFrame);
    }
    client_->pointerReleased(toDevice(to));
    settle();
}

bool Driver::type(const std::string& text) {
    // Read before the text goes in, as entering it may move the focus. The text is sent either
    // way; the result tells whether a field had the focus.
    const bool focused = Scene::getInstance().stage.focus() != nullptr;
    client_->textEntered(text);
    settle();
    return focused;
}

void Driver::press(Key key) {
    client_->keyPressed(key);
    settle();
}

bool Driver::shot(const std::string& file) {
    settle();
    client_->draw(renderer_);
    return savePng(renderer_.screenshot(), file);
}

bool Driver::waiting() const {
    return SendNetLoadingUI::getInstance().isWaiting();
}

}  // namespace talvero
