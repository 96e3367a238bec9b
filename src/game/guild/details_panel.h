#pragma once

#include "protocol/guild.h"
#include "widgets/scope.h"

namespace talvero {

/// The guild's figures, its announcement and its log, one below the other.
class sociatyDetailsData : public Scope {
public:
    using Announce = std::function<void(const std::string& announcement)>;
    static constexpr double kHeight = 730;

    sociatyDetailsData(const GuildRecord& data, Announce announce);

private:
    void addFigures(const GuildRecord& data);
    void addAnnouncement(const GuildRecord& data, Announce announce);
    void addLog(const std::vector<std::string>& lines);
};

}  // namespace talvero
