#pragma once

#include "protocol/action.h"
#include "widgets/screen.h"

namespace talvero {

/// One banner for each activity that the server runs.
class ExerciseUIView : public Screen, public Singleton<ExerciseUIView> {
public:
    void show(std::vector<ActivityRecord> activities);

    /// True until the list has been shown in this run: it is still to open by itself.
    bool isOpen = true;

private:
    void build(Scope& ui) override;

    std::vector<ActivityRecord> arr;
};

}  // namespace talvero
