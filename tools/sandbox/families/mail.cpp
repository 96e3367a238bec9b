/*
 * Keeps the player's mailbox and sends its changes to the client. Mails live in MailState, newest
 * first; deliver adds one and refreshes the badge, while discard removes one and resends its tab.
 * Award mails are used up when their contents are taken. A letter to another player gets a canned
 * answer, which waits in `underway` until deliverAnswers, run as time passes, finds it due.
 */
#include "sandbox/families/mail.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace talvero::sandbox {
namespace {

constexpr int kCapacity = 50, kAnswerSeconds = 10;

// The world's second 0 reads as 09:00, and 3,660 as 10:01. The offset also keeps the slightly
// negative times of the first mails valid: -1,020 gives 08:43.
std::string clockText(int seconds) {
    const int minutes = 9 * 60 + seconds / 60;
    return fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}

Writer mailRecord(const Mail& mail) {
    const bool award = mail.kind == MailKind::Award;
    Writer out;
    out.decimal(mail.id).i8(mail.tab()).i8(static_cast<int>(mail.kind)).utf(mail.name).flag(mail.read).flag(award);
    out.utf(clockText(mail.sentAt)).utf(mail.content);
    if (!award) return out;
    // Indexed by the coins' code, which must be from 0 to 3. Code 0 means no coins and is sent as
    // 4, for a mail that holds goods alone.
    constexpr int kItemOnly = 4, kCurrencyOfCode[] = {kItemOnly, 2, 1, 3};
    out.i8(kCurrencyOfCode[mail.coins.code]).i32(mail.coins.count);
    return mail.goods.code ? out.append(codeFirstIconRecord(mail.goods)) : out.i32(0);
}

Writer mailList(const std::vector<Mail>& mails) {
    Writer out;
    out.i16(std::ssize(mails));
    for (const Mail& mail : mails) out.append(mailRecord(mail));
    return out;
}

void pushTab(Session& session, int tab) {
    // A copy, so that filtering by tab leaves the mailbox itself whole.
    std::vector<Mail> mails = session.world.state<MailState>().mails;
    std::erase_if(mails, [&](const Mail& mail) { return mail.tab() != tab; });
    session.send(TYPE_MAIL, CMD_MAILLIST_UPDATE, Writer().i8(tab).append(mailList(mails)));
}

void pushBadge(Session& session) {
    const auto& mails = session.world.state<MailState>().mails;
    const auto unread = std::ranges::count(mails, false, &Mail::read);
    // The first number is 2 once the box holds 50 mails, otherwise 1 if something is unread and 0
    // if not. A full box therefore shows as full even when everything is read.
    session.send(TYPE_MAIL, S_MAIL_NEW_MAIL, Writer().i8(std::ssize(mails) >= kCapacity ? 2 : unread > 0).i8(unread));
}

void list(Session& session, Reader&) {
    session.reply(mailList(session.world.state<MailState>().mails));
}

void view(Session& session, Reader& in) {
    if (Mail* mail = session.world.state<MailState>().find(in.utf())) mail->read = true;
    session.reply();
}

void removeMails(Session& session, Reader& in) {
    auto& state = session.world.state<MailState>();
    std::optional<int> tab;
    for (int left = in.i8(); left > 0; --left) {
        const Mail* mail = state.find(in.utf());
        // An unknown id is skipped, but it has been read, so the ids after it still line up. If
        // none is found, no tab is sent.
        if (!mail) continue;
        tab = mail->tab();
        // The id is copied because `mail` points into the vector that is being changed.
        std::erase_if(state.mails, [id = mail->id](const Mail& other) { return other.id == id; });
    }
    session.reply();
    if (tab) pushTab(session, *tab);
}

void take(Session& session, Reader& in) {
    const Mail* mail = session.world.state<MailState>().find(in.utf());
    if (!mail || mail->kind != MailKind::Award) return session.refuse("附件已经领取过了");
    // Copied out before discard, after which `mail` no longer points to this mail. As the mail is
    // then gone, a second request for it is refused.
    Rewards rewards{mail->coins, mail->goods};
    // A mail may hold only coins or only goods; the unused half has code 0.
    std::erase_if(rewards, [](Reward reward) { return reward.code == 0; });
    session.reply();
    discard(session, *mail);
    session.award(rewards);
}

void sendLetter(Session& session, Reader& in) {
    constexpr const char* kAnswers[] = {"收到啦，改天一起去闯通天塔！", "哈哈，说得对。", "正在闯关，回头再聊。"};
    World& world = session.world;
    const std::string name = in.utf();
    if (std::ranges::count(world.others, name, &Player::name) == 0) return session.refuse("查无此人");
    if (in.utf().empty()) return session.refuse("留言不能为空");
    // Until delivery, sentAt holds the time the answer is due. Each waits the same 10 seconds, so
    // appending keeps the queue in order of time.
    world.state<MailState>().underway.push_back({.kind = MailKind::Letter,
                                                 .name = name,
                                                 .content = world.random.pick(kAnswers),
                                                 .sentAt = world.now + kAnswerSeconds});
    session.reply();
    session.notice("留言已送出");
}

void deliverAnswers(Session& session) {
    auto& underway = session.world.state<MailState>().underway;
    // Looking at the front is enough because the queue is ordered. Several answers may fall due in
    // one step, hence the loop.
    while (!underway.empty() && underway.front().sentAt <= session.world.now) {
        deliver(session, underway.front());
        underway.erase(underway.begin());
    }
}

}  // namespace

MailState::MailState(World& world) {
    // The world needs at least nine other players for these places.
    const Player &rival = world.others.at(1), &pal = world.others.at(3), &stranger = world.others.at(8);
    mails = {
        {MailKind::Notice, "欢迎来到岚珀", "山海有灵，与君结契。愿你的旅途处处有惊喜。"},
        {MailKind::Ladder, "天梯战报", rival.name + "在天梯上向你发起了挑战，快去看看吧。"},
        {MailKind::Notice, "旅行须知", "活力每五分钟恢复一点，好友之间每天还可以互赠活力。"},
        {MailKind::Award, "开服贺礼", "感谢你的到来，这份薄礼请笑纳。", {kGold, 300}, {content::kChatHorn, 3}},
        {MailKind::Award, "村长的心意", "路上用得着，拿去吧。", {kSilver, 5000}},
        {MailKind::Award, "林间拾遗", "有人在林中捡到了这些碎片。", {}, {content::kCreatures[9].fragmentCode(), 5}},
        {MailKind::Letter, pal.name, "好久不见！你的契兽练得怎么样了？"},
        {.kind = MailKind::FriendRequest,
         .name = stranger.name,
         .content = "想和你成为好友。",
         .senderId = stranger.id},
    };
    int minutesAgo = 0;
    for (Mail& mail : mails) {
        mail.id = world.nextId();
        // Spaces the mails 17 minutes apart, back from the world's start: the first is 17 minutes
        // old, the second 34. This matches the newest-first order that deliver keeps.
        mail.sentAt = -60 * (minutesAgo += 17);
    }
}

// Compares ids as text, so a malformed one simply finds nothing. The pointer is good only until
// the mailbox next gains or loses a mail.
Mail* MailState::find(const std::string& id) {
    const auto mail = std::ranges::find(mails, id, [](const Mail& each) { return std::to_string(each.id); });
    return mail == mails.end() ? nullptr : &*mail;
}

// Takes the mail by value, as it gives it a new id and the current time, replacing an answer's due
// time. Pointers from find do not survive the insertion.
void deliver(Session& session, Mail mail) {
    auto& mails = session.world.state<MailState>().mails;
    mail.id = session.world.nextId();
    mail.sentAt = session.world.now;
    mails.insert(mails.begin(), std::move(mail));
    pushBadge(session);
}

void discard(Session& session, const Mail& mail) {
    // `mail` may lie in the list itself, so its tab and id are copied before the erasure moves
    // other mails into its place.
    const int tab = mail.tab();
    std::erase_if(session.world.state<MailState>().mails, [id = mail.id](const Mail& other) { return other.id == id; });
    pushTab(session, tab);
}

void installMail(Registry& registry) {
    registry.on(TYPE_MAIL, CMD_MAILLIST, list);
    registry.on(TYPE_MAIL, CMD_MAIL_VIEW, view);
    registry.on(TYPE_MAIL, CMD_MAIL_DELE, removeMails);
    registry.on(TYPE_MAIL, CMD_GET_ALL, take);
    registry.on(TYPE_MAIL, CMD_SENDMAIL, sendLetter);
    registry.afterLogin.push_back(pushBadge);
    registry.timePassed.push_back(deliverAnswers);
}

}  // namespace talvero::sandbox
