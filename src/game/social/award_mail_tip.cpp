/*
 * Shows a system mail with its award, which may be currency, an item or both. show() stores the
 * mail before opening, because build() reads it from there. The claim button sends the mail's id
 * and leaves the popup as it is.
 */
#include "game/social/award_mail_tip.h"

#include <fmt/format.h>

#include "game/social/mail_handler.h"
#include "widgets/paragraph.h"

namespace talvero {
namespace {

// An attachment type not listed gives an empty text, which build() takes to mean that there is no
// currency.
std::string currencyLine(const MailRecord& mail) {
    switch (mail.appendixType) {
        case ACCESSORY_GOLD: return fmt::format("{}银币", mail.num);
        case ACCESSORY_VCION: return fmt::format("{}金币", mail.num);
        case ACCESSORY_ENERGY: return fmt::format("{}活力", mail.num);
        default: return "";
    }
}

void showItem(Scope& line, const ItemIconRecord& item) {
    line.item(item).scaled(0.5);
    paragraph(line, item.name, {62, 0, 150, 52});
    line.label("数量").at({230, 10});
    line.label(std::to_string(item.counts)).at({288, 10});
}

}  // namespace

void MailTip1::show(MailRecord mail) {
    mail_ = std::move(mail);
    open();
}

void MailTip1::build(Scope& ui) {
    layOutSheet(ui, "226.png", "系统邮件");
    addBody(ui, mail_.content, {41, 104, 470, 136}, 460);
    const std::string currency = currencyLine(mail_);
    // Currency alone sits at 326. With an item it moves up to 296 and the item goes to 332; an
    // item alone sits at 315.
    ui.label(currency).at({48, mail_.item ? 296.0 : 326.0});
    if (mail_.item) showItem(ui.group().at({50, currency.empty() ? 315.0 : 332.0}), *mail_.item);
    addCloseButton(ui, kLeftButton);
    addButton(ui, "领取", kRightButton).onTap([this] { MailHandler::getInstance().sendGetMail(mail_.id); });
}

}  // namespace talvero
