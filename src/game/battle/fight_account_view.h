#pragma once

#include "widgets/screen.h"

namespace talvero {

/// What the last fight brought, or after a defeat what might help; and the way back to the feature that asked for it.
class FightAccountView : public Screen, public Singleton<FightAccountView> {
private:
    void entered() override;
    void build(Scope& ui) override;
};

}  // namespace talvero
