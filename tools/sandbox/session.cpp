/*
 * Carries the conversation with one client: requests come in through handle, family handlers
 * change the world, and answers queue up as frames until takeFrames collects them. The constructor
 * fills the registry that handle, the clock and the deed and payment events all dispatch through.
 * Nothing here writes to a connection.
 */
#include "sandbox/session.h"

#include <fmt/format.h>

namespace talvero::sandbox {
namespace {

// Set on the type of every outgoing frame.
constexpr int kReplyBit = 0x8000;
/// Length, two unused bytes, type and sub-command.
constexpr int kHeaderSize = 10;

struct Spot {
    int x, y;
};
/// Tower, summoning, activities, shop, ladder and mail, each anchored at its foot.
constexpr Spot kBuildings[] = {{460, 372}, {190, 410}, {560, 560}, {85, 600}, {335, 500}, {480, 740}};

}  // namespace

Session::Session(World& theWorld) : world(theWorld), player(theWorld.player) {
    installFamilies(registry_);
}

void Session::send(int type, int sub, const Writer& fields) {
    // The length counts the header too: 4 + 2 + 2 + 2 = 10 bytes for an empty body, 14 for a body
    // of four.
    frames_.push_back(Writer()
                          .i32(kHeaderSize + std::ssize(fields.bytes()))
                          .i16(0)
                          .i16(type | kReplyBit)
                          .i16(sub)
                          .append(fields)
                          .bytes());
}

void Session::removeWait() {
    send(TYPE_TOP, REMOVE_WAIT_PANEL);
}

void Session::notice(std::string_view text) {
    send(TYPE_CHAT, CMD_CENTERINFO, Writer().utf(text));
}

void Session::refuse(std::string_view reason) {
    notice(reason);
    removeWait();
}

void Session::dialog(const Dialog& dialog) {
    Writer out;
    out.i8(1).utf(dialog.title).utf(dialog.text).utf(dialog.leftLabel).utf(dialog.rightLabel);
    out.i32(dialog.leftCommand).i32(dialog.rightCommand).i32(dialog.first).i32(dialog.second);
    send(TYPE_TOP, CMD_UISYSTEM_TWO_PARA, out);
}

void Session::showAwards(const Rewards& rewards) {
    Writer out;
    out.i32(std::ssize(rewards));
    for (const Reward reward : rewards) out.append(awardEntryRecord(reward));
    send(TYPE_PACK, CMD_MUCH_AWARD_INFO, out);
}

void Session::holdingTopBar(const std::function<void()>& changes) {
    // The former value is restored, not false, so a nested call does not end the outer hold.
    // Pushes skipped meanwhile are not made up later.
    const bool wasHeld = std::exchange(topBarHeld_, true);
    changes();
    topBarHeld_ = wasHeld;
}

void Session::pushTopBar() {
    if (topBarHeld_) return;
    send(TYPE_ACHIEVE, C_UPDATE_TOP, playerBaseRecord(world));
}

void Session::did(Deed deed, int amount) {
    for (const auto& hook : registry_.deedDone) hook(*this, deed, amount);
}

void Session::logIn() {
    loggedIn_ = true;
    sendHome();
    run(registry_.afterLogin);
}

void Session::sendHome() {
    Writer out = playerBaseRecord(world);
    // The loop below indexes the pictures by building, so both tables must have the same size.
    static_assert(std::size(kBuildings) == std::tuple_size_v<decltype(world.buildingPictures)>);
    out.i8(std::ssize(kBuildings));
    for (int index = 0; const Spot spot : kBuildings) {
        out.i16(index + 1).i16(world.buildingPictures[index]).i16(spot.x).i16(spot.y);
        ++index;
    }
    for (const int silver : kComposeSilver) out.i32(silver);
    send(TYPE_PLAYER, GO_HOME, out.i32(100).i32(500));
}

void Session::handle(int type, int sub, Reader fields) {
    // Stored before the handler runs, because reply() takes its type and sub-command from here.
    request_ = {type, sub};
    const auto handler = registry_.handlers.find(request_);
    if (handler == registry_.handlers.end()) return refuse(fmt::format("未知的请求 {}/{}", type, sub));
    handler->second(*this, fields);
}

void Session::advanceTo(int seconds) {
    if (seconds <= world.now) return;
    world.now = seconds;
    // A long jump catches up on each refill it passed. At or above the cap no point is added, but
    // the schedule still moves on, so full time is not saved up.
    for (; world.nextRefill <= seconds; world.nextRefill += kRefillSeconds) {
        if (player.energy < player.maxEnergy()) ++player.energy;
    }
    if (loggedIn_) run(registry_.timePassed);
}

void Session::orderPaid(int yuan) {
    for (const auto& hook : registry_.orderPaid) hook(*this, yuan);
}

void Session::disconnect() {
    // Stops the timePassed hooks until the next login; the world itself keeps its state.
    loggedIn_ = false;
    frames_.clear();
}

void Session::run(const std::vector<Registry::Hook>& hooks) {
    for (const auto& hook : hooks) hook(*this);
}

}  // namespace talvero::sandbox
