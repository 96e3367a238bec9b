#pragma once

#include "widgets/scope.h"

namespace talvero {

/// Plays the short animations and numbers that lie over a fight. An effect always plays to its end; only its
/// callback goes with the connection.
class EffectManager : public Singleton<EffectManager> {
public:
    /// Plays an effect once, with its sound.
    void addEffect(int effectID, Point place);
    Connection addEffect(int effectID, Point place, Action done, SceneLayer layer = LAYER_EFFECT);
    /// Sends an effect flying, with its top towards `to`.
    Connection addFarEffect(int effectID, Point from, Point to, Action arrived);
    /// 0 shows as a miss.
    void addMissLifeEffect(Point place, int value);
    void addCritEffect(Point place, int value);

private:
    Scope& start(Point place, SceneLayer layer = LAYER_EFFECT);
    GMovieClip& playClip(Scope& effect, int effectID);
    /// Makes a number grow, hold and shrink away.
    void pop(Scope& number);
    void end(const Scope& effect, Callback<> callback = {});

    Scope effects_;
};

inline EffectManager& effects() {
    return EffectManager::getInstance();
}

}  // namespace talvero
