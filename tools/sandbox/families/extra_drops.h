#pragma once

namespace talvero::sandbox {

struct ExtraDropState {
    /// The chance that a won stage or a summon drops a fragment on top of its rewards.
    int percent = 30;
};

}  // namespace talvero::sandbox
