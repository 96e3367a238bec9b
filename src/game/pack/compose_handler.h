#pragma once

#include <vector>

#include "net/message_handler.h"
#include "protocol/pack.h"

namespace talvero {

/// The one message of the refine family that belongs to the pack: composing fragments.
class FragmentCompHandler : public MessageHanlder, public Singleton<FragmentCompHandler> {
public:
    FragmentCompHandler();

    void sendFragmentComp(const std::vector<FragmentGroup>& groups) const;
};

}  // namespace talvero
