#pragma once

#include "game/social/letter_popup.h"
#include "protocol/mail.h"

namespace talvero {

/// A mail with an award to take.
class MailTip1 : public LetterPopup, public Singleton<MailTip1> {
public:
    void show(MailRecord mail);

private:
    void build(Scope& ui) override;

    MailRecord mail_;
};

}  // namespace talvero
