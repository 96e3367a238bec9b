#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"
#include "widgets/action_menu.h"
#include "widgets/row_list.h"

namespace talvero {

/// The open applications, to decide one by one or several at once.
class shenQingUIView : public GuildScreen, public Singleton<shenQingUIView> {
public:
    void clearShenQing();

    GuildApplicantListRecord data;

private:
    enum class Verdict { Accept, Refuse };

    void build(Scope& ui) override;
    void buildRow(Scope& row, const GuildApplicantRecord& applicant);
    void confirmBatch(Verdict verdict) const;

    Ticks<std::string> ticks_;
    Ref<RowList> rows_;
};

/// What the player can do with one applicant. The answer to a decision closes it.
class shenQingTip : public ActionMenu, public Singleton<shenQingTip> {
public:
    void ask(const GuildApplicantRecord& applicant);
};

}  // namespace talvero
