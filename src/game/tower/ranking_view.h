#pragma once

#include "core/singleton.h"
#include "protocol/tower.h"
#include "widgets/screen.h"

namespace talvero {

/// The best climbers, under a line about the player's own standing.
class TowerTopUIView : public Screen, public Singleton<TowerTopUIView> {
public:
    TowerRankReply data;

private:
    void build(Scope& ui) override;
};

}  // namespace talvero
