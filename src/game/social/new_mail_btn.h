#pragma once

#include "protocol/mail.h"
#include "widgets/scope.h"

namespace talvero {

/// The marker on the home screen that tells of new mail or a full mailbox.
class NewMailBtn : public Singleton<NewMailBtn> {
public:
    void init();
    void dispose() { container_.reset(); }
    /// Kept while the badge is not shown.
    void setNew(int state);

private:
    void draw();

    int NewStata = ISNONE;
    Pooled<Scope> container_;
};

}  // namespace talvero
