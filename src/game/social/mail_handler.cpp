/*
 * Links the mail messages of the server with the mail screens. The constructor registers what each
 * answer does: lists go to MailView, the answers to a sent message and to a claim close their
 * dialogs, and news of mail sets the marker. The send methods return nothing; their outcome comes
 * back through those handlers.
 */
#include "game/social/mail_handler.h"

#include "game/social/award_mail_tip.h"
#include "game/social/mail_tip.h"
#include "game/social/mail_view.h"
#include "game/social/new_mail_btn.h"
#include "protocol/id_list.h"

namespace talvero {

using namespace CommandConfig;

// Every message of this family hides the wait overlay, its pushes included.
MailHandler::MailHandler() : MessageHanlder(TYPE_MAIL, Overlay::Hide) {
    onReply<MailListRecord>(CMD_MAILLIST,
                            [](MailListRecord list) { MailView::getInstance().getData(std::move(list.mails)); });
    onReply<MailTabRecord>(CMD_MAILLIST_UPDATE, [](MailTabRecord update) {
        MailView::getInstance().updataData(std::move(update.mails), update.tab);
    });
    onReply(CMD_SENDMAIL, [] { MailTip::getInstance().close(); });
    onReply(CMD_GET_ALL, [] { MailTip1::getInstance().close(); });
    onReply<NewMailRecord>(S_MAIL_NEW_MAIL, [](NewMailRecord news) { NewMailBtn::getInstance().setNew(news.state); });
    // These two answers have no action of their own. After a deletion the rows change when the
    // tab's list arrives as CMD_MAILLIST_UPDATE.
    onReply(CMD_MAIL_DELE);
    onReply(CMD_MAIL_VIEW);
}

void MailHandler::sendOpenMail() const {
    sendMessage(request(CMD_MAILLIST));
}

void MailHandler::sendDelMail(const std::vector<std::string>& ids) const {
    // One list of IDs may be split into several request bodies, and each goes out as its own
    // message.
    for (const GBytesArray& body : idListRequests(CMD_MAIL_DELE, ids)) sendMessage(body);
}

void MailHandler::sendReplyMail(std::string_view name, std::string_view text) const {
    sendMessage(request(CMD_SENDMAIL).putUtf(name).putUtf(text));
}

void MailHandler::sendGetMail(std::string_view id) const {
    sendMessage(request(CMD_GET_ALL).putUtf(id));
}

void MailHandler::sendViewed(std::string_view id) const {
    sendMessage(request(CMD_MAIL_VIEW).putUtf(id));
}

}  // namespace talvero
