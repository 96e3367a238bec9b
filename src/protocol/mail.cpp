/*
 * Decodes mail messages in field order; both list readers take a 16-bit count and share one mail
 * reader, whose length depends on the mail's type.
 */
#include "protocol/mail.h"

namespace talvero {

MailRecord MailRecord::read(GBytesArray& in) {
    MailRecord mail{.id = in.utf(),
                    .type = in.i8(),
                    .suntype = in.i8(),
                    .name = in.utf(),
                    .state = in.i8(),
                    .appendix = in.i8(),
                    .time = in.utf(),
                    .content = in.utf()};
    // Other types end here, so reading on would eat the start of the next mail in a list.
    if (mail.type != MAIN_TYPE_SYSTEM_AWARD) return mail;
    mail.appendixType = in.i8();
    mail.num = in.i32();
    const int code = in.i32();
    // A code of 0 or less ends the mail and leaves `item` empty.
    if (code <= 0) return mail;
    ItemIconRecord& item = mail.item.emplace();
    item.code = code;
    item.name = in.utf();
    item.quality = in.i8();
    item.counts = in.i32();
    item.imageID = in.i16();
    return mail;
}

MailListRecord MailListRecord::read(GBytesArray& in) {
    return {in.list<MailRecord>(in.i16())};
}

MailTabRecord MailTabRecord::read(GBytesArray& in) {
    return {.tab = in.i8(), .mails = in.list<MailRecord>(in.i16())};
}

NewMailRecord NewMailRecord::read(GBytesArray& in) {
    const int state = in.i8();
    in.i8();  // a second value, which means nothing to the client
    return {state};
}

}  // namespace talvero
