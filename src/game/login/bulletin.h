#pragma once

#include "core/singleton.h"
#include "protocol/account.h"
#include "widgets/screen.h"

namespace talvero {

/// The bulletin service, which may have a maintenance notice.
class PreToNetManager : public Singleton<PreToNetManager> {
public:
    void requestAnnouncement();

private:
    Connection transfer_;
};

/// The maintenance notice, over every screen.
class AnnouncementUI : public Popup, public Singleton<AnnouncementUI> {
public:
    AnnouncementUI() : Popup(LAYER_SYSTEM) {}

    /// Does nothing while a notice is shown.
    void init(const BulletinReply& notice);

private:
    void build(Scope& ui) override;

    std::string tipStr;
    /// The notice has its button only when this is 0.
    int isShowBtn = 1;
};

}  // namespace talvero
