#pragma once

#include "game/pack/picker_view.h"

namespace talvero {

/// Picks the creature to send on a guild task. Whether it may go is the server's to decide.
class goPetUIView : public PickerView, public Singleton<goPetUIView> {
public:
    /// Opens, with the current screen as the way back.
    void chooseFor(int task);

private:
    Setup setup() const override;
    void confirm(const std::vector<int>& gameIDs) override;

    int taskId = 0;
};

}  // namespace talvero
