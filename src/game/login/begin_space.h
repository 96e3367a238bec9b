#pragma once

#include <vector>

#include "core/singleton.h"
#include "widgets/screen.h"

namespace talvero {

/// The intro before role creation: seven lines appear on black, one after the other, and then it all fades away.
class BeginSpace : public Popup, public Singleton<BeginSpace> {
public:
    BeginSpace() : Popup(LAYER_SYSTEM, Backdrop::None) {}

    /// Does nothing while it runs.
    void init();

private:
    enum class State { Waiting, FadingIn, FadingOut };

    void build(Scope& ui) override;
    void fadeIn();
    void fadeOut();

    State state = State::Waiting;
    /// The line that is appearing.
    std::size_t index = 0;
    Ref<GBitmap> black_;
    std::vector<Ref<GTextField>> desp;
};

}  // namespace talvero
