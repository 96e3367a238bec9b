#pragma once

#include "protocol/mail.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

class MailView : public Screen, public Singleton<MailView> {
public:
    /// The tab to open on.
    void openMailType(MailType tab) { curTabIndex = tab; }
    /// The whole mailbox.
    void getData(std::vector<MailRecord> mails);
    /// One tab's list, which is then the one shown.
    void updataData(std::vector<MailRecord> mails, int tab);

private:
    static constexpr int kTabs = 3;

    void entered() override;
    void build(Scope& ui) override;
    void showTab(int tab);
    void buildRow(Scope& row, const MailRecord& mail);
    /// Recounts the unread badges.
    void updataTxt();
    void setDeleting(bool deleting);
    void deleteTicked();
    void act(const MailRecord& mail);
    void markRead(const std::string& id);

    std::array<std::vector<MailRecord>, kTabs> mails_;
    int curTabIndex = MAIN_TYPE_SYSTEM;
    bool deleting_ = false;
    Ticks<std::string> ticks_;
    Ref<GTabButton> tabs_;
    Ref<RowList> list_;
    Ref<Scope> badges_, buttons_;
};

}  // namespace talvero
