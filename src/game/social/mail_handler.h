/*
 * Declares the singleton that sends the mail requests; the methods report nothing back, as results
 * arrive in handlers registered by the constructor.
 */
#pragma once

#include "net/message_handler.h"

namespace talvero {

class MailHandler : public MessageHanlder, public Singleton<MailHandler> {
public:
    MailHandler();

    void sendOpenMail() const;
    void sendDelMail(const std::vector<std::string>& ids) const;
    void sendReplyMail(std::string_view name, std::string_view text) const;
    void sendGetMail(std::string_view id) const;
    void sendViewed(std::string_view id) const;
};

}  // namespace talvero
