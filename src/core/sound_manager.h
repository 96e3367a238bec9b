#pragma once

#include <set>

#include "core/load_manager.h"
#include "platform/audio.h"

namespace talvero {

/// One music, looping, and one effect sound at a time. It is silent until the player's sound switch is on.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int kBattleMusic = 100, kMainMusic = 101;

    SoundManager();

    /// Asking for the current music does nothing, even when it has been stopped, unless `force` restarts it.
    void playBackGroundSound(int id, bool force = false);
    void stopBackgroundSound();
    void playEffectSound(int id);
    void stopEffectSound();
    /// Plays the sound that goes with a visual effect, if it has one.
    void playSoundByEffect(int effectID);
    /// -1 when the effect has none.
    int getSoundID(int effectID) const;

    /// The sound switch.
    void setBackGroundAndEffect(bool on);

private:
    void play(Audio::Voice voice, int id, double volume);

    bool on_ = false;
    /// The music asked for last, and the one last made current; they differ after a request while the switch was off.
    int curBGID = -1;
    std::optional<int> groundSound;
    std::vector<TextTableRow> soundData;
    Connection loadingTable_;
    std::set<int> requested_;
};

}  // namespace talvero
