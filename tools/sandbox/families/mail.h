#pragma once

#include "sandbox/session.h"

namespace talvero::sandbox {

/// In the order of their numbers on the wire.
enum class MailKind { Award, Notice, Ladder, Robbery, Letter, FriendRequest };

struct Mail {
    MailKind kind = MailKind::Notice;
    /// The title, or the sender's name.
    std::string name;
    std::string content;
    /// Silver, gold or energy.
    Reward coins;
    Reward goods;
    int senderId = 0;
    int id = 0;
    int sentAt = 0;
    bool read = false;

    int tab() const { return kind == MailKind::Award ? 1 : kind >= MailKind::Letter ? 2 : 0; }
};

struct MailState {
    explicit MailState(World& world);

    /// Null when there is none.
    Mail* find(const std::string& id);

    /// The newest first.
    std::vector<Mail> mails;
    /// Answers on their way, each due at its `sentAt`.
    std::vector<Mail> underway;
};

/// Puts a mail into the mailbox and lights the badge.
void deliver(Session& session, Mail mail);
/// Removes a mail and sends its tab again.
void discard(Session& session, const Mail& mail);

}  // namespace talvero::sandbox
