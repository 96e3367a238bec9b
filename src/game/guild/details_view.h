#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// The guild's main screen: its information, its members and its shop, one tab each.
class sociatyDetailsUIView : public GuildScreen, public Singleton<sociatyDetailsUIView> {
public:
    // The position codes of an elder and of an ordinary member.
    static constexpr int OLDER = 60, CLANDER = 20;

    // These keep the record, and draw it only while its tab is shown.
    void updataChengYuan(GuildMemberListRecord members);
    void updataGongShang(GuildShopRecord shop);
    void updateContribute(int balance);

    void clearChengYuan();
    /// The server has accepted the announcement that was sent last.
    void keepAnnouncement();

    GuildRecord data;

private:
    enum Tab { GONGHUI, CHENGYUAN, SHANGCHENG };

    void build(Scope& ui) override;
    void selectTab(int tab);
    void layOutInformation(Scope& page);
    void layOutMembers(Scope& page);
    void layOutShop(Scope& page);

    GuildMemberListRecord ChengData;
    GuildShopRecord ShopData;
    std::optional<std::string> sentAnnouncement_;

    Ref<Scope> page_;
    // Each is null unless its tab is shown.
    Ref<RowList> memberRows_, shopRows_;
    Ref<GTextField> balance_;
};

}  // namespace talvero
