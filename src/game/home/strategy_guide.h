#pragma once

#include "core/singleton.h"
#include "widgets/screen.h"

namespace talvero {

/// The strategy guide: fixed topics, of which one at a time is open.
class GongLueView : public Screen, public Singleton<GongLueView> {
    void build(Scope& ui) override;
};

}  // namespace talvero
