#pragma once

#include "widgets/screen.h"

namespace talvero {

/// The splash: the launch picture, the partner's picture, and then the login screen.
class LoadingStartView : public Screen, public Singleton<LoadingStartView> {
    void build(Scope& ui) override;
};

}  // namespace talvero
