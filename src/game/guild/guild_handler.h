#pragma once

#include "net/message_handler.h"

namespace talvero {

/// All guild traffic. After a change it asks for the affected list again; refusals are the server's to show.
class sociatyHandler : public MessageHanlder, public Singleton<sociatyHandler> {
public:
    enum ListMode { kJoinList, kRanking };

    sociatyHandler();

    /// Asks for the player's guild.
    void sendSociatyCreateIs() const;
    void sendSociatyTop(ListMode mode);
    /// Changes the announcement.
    void sendXiuGao(const std::string& announcement) const;

    // Founding, applying and withdrawing
    void sendOpenCreateTip() const;
    void sendCreateSociaty(const std::string& name) const;
    void sendInSociaty(const std::string& guildID) const;
    void sendOutSociaty(const std::string& guildID) const;

    // The player's own membership
    void sendSeePlayerInfo() const;
    void sendXiuQian(const std::string& signature) const;
    void sendDisband() const;
    void sendQuitSociaty() const;

    // Members: the list, a new position, the leadership, expulsion
    void sendSeeCheng() const;
    void sendSetPost(const std::string& memberID, int position) const;
    void sendMyGivePost(const std::string& memberID) const;
    void sendOutCheng(const std::string& memberID) const;

    // Applicants: the list, and the decision on one or on several
    void sendOpenShen() const;
    void sendOneShenOk(const std::string& applicantID) const;
    void sendOneShenNo(const std::string& applicantID) const;
    void sendDuoShenOk(const std::vector<std::string>& applicantIDs) const;
    void sendDuoShenNo(const std::vector<std::string>& applicantIDs) const;

    // Donations, the shop and tasks
    void sendSeeJuan() const;
    void sendJuan(int option) const;
    void sendSociatyShop() const;
    void sendSociatyShopBuy(int itemID, int count) const;
    void sendSociatyTask() const;
    void sendSociatyTaskFinish(int taskID, int gameID) const;

private:
    void routeMembership();
    void routeManagement();
    void routeEconomy();

    /// Which list was asked for last: the answer does not say.
    ListMode type_i = kJoinList;
};

inline sociatyHandler& guild() {
    return sociatyHandler::getInstance();
}

}  // namespace talvero
