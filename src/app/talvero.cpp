/*
 * Ties the host's loop to the game's singletons. Construction stores the settings and stage size,
 * wires the handlers and sets a one-second timer; its callback sets up the scene and probes the
 * network. A good answer brings up the loading view, a bad one a dialog whose button probes again.
 * The timer and the transfers move on in advanceTo, so the host must keep calling it for the game
 * to start.
 */
#include "app/talvero.h"

#include "app/exit_game_ui.h"
#include "app/loading_start_view.h"
#include "app/wiring.h"
#include "display/text_input.h"
#include "game/common/routes.h"
#include "net/socket_manager.h"
#include "net/wait_overlay.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr Millis kStartDelay = 1s;
/// Of the 25 ms that a frame has.
constexpr Millis kLoadBudget = 12ms;

Stage& stage() {
    return Scene::getInstance().stage;
}

}  // namespace

void exitApp() {
    exitChannel();
    platform().device.exit();
}

Talvero::Talvero(const Settings& settings, Size stageSize) {
    setVerbose(settings.verbose);
    AppConfig::getInstance().settings = settings;
    resized(stageSize);
    Scene::getInstance().bg.setSize(stageSize);
    wires_ = wireUp();

    Device& device = platform().device;
    device.keepAwake();
    initChannel();
    if (device.onIPhone()) device.runInBackground();
    starting_ = timers().after(kStartDelay, [this] { start(); });
}

// The view goes first, while the singletons still exist. Members are destroyed after this body, so
// without the clear the connections would be dropped only once destroySingletons has run.
Talvero::~Talvero() {
    navigator().disposeCurView();
    wires_.clear();
    destroySingletons();
}

// Reads the stage size now, not at construction, so a resize during the start delay counts.
void Talvero::start() {
    const AppConfig& config = AppConfig::getInstance();
    Scene::getInstance().init({config.AppREALW, config.AppREALH});
    probeNetwork();
}

void Talvero::probeNetwork() {
    probe_ = platform().http.get(AppConfig::getInstance().settings.probeUrl, [this](const HttpResponse& response) {
        if (response.ok()) return navigator().setCurrentView(LoadingStartView::getInstance());
        const Action again = [this] { probeNetwork(); };
        showDialog({.desp = brown("请打开网络连接后，点击重连"), .leftBtnText = "重连", .leftCHandler = again})
            .setDespPosx();
    });
}

bool Talvero::advanceTo(Millis now) {
    // Must be read before the timers advance, because afterwards nextDue no longer tells whether
    // one was due by now.
    const auto due = timers().nextDue();
    bool happened = due && *due <= now;
    timers().advanceTo(now);
    // The |= does not short-circuit, so every source gets its turn even when an earlier one has
    // already reported something.
    happened |= platform().network.poll();
    happened |= platform().http.poll();
    happened |= LoadManager::getInstance().drain(kLoadBudget);
    return happened;
}

bool Talvero::draw(Renderer& renderer) {
    if (!stage().needsRedraw()) return false;
    stage().render(renderer);
    return true;
}

void Talvero::pointerPressed(Point position) {
    stage().pointerPressed(position);
}

void Talvero::pointerMoved(Point position) {
    stage().pointerMoved(position);
}

void Talvero::pointerReleased(Point position) {
    stage().pointerReleased(position);
}

// A focused field gets the key first, but Back still goes on to the exit question, once the scene
// has started and unless the question is already open.
void Talvero::keyPressed(Key key) {
    if (TextInput* field = stage().focus()) field->press(key);
    ExitGameUI& question = ExitGameUI::getInstance();
    if (key == Key::Back && Scene::getInstance().started() && !question.isOpen()) question.open();
}

void Talvero::textEntered(const std::string& text) {
    if (TextInput* field = stage().focus()) field->insert(text);
}

void Talvero::textComposed(const std::string& text) {
    if (TextInput* field = stage().focus()) field->compose(text);
}

void Talvero::resized(Size size) {
    AppConfig::getInstance().AppREALW = static_cast<int>(size.w);
    AppConfig::getInstance().AppREALH = static_cast<int>(size.h);
    stage().requestRedraw();
}

void Talvero::activated() {
    const SocketManager& socket = SocketManager::getInstance();
    if (socket.state() == SocketManager::State::Closed && socket.isReConnect)
        SendNetLoadingUI::getInstance().showReconnectBtn();
}

void Talvero::exposed() {
    stage().requestRedraw();
}

}  // namespace talvero
