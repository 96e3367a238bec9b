#pragma once

#include "widgets/screen.h"

namespace talvero {

/// The question that the back key asks.
class ExitGameUI : public Popup, public Singleton<ExitGameUI> {
public:
    ExitGameUI() : Popup(LAYER_EXIT) {}

private:
    void build(Scope& ui) override;
};

}  // namespace talvero
