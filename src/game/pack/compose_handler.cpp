/*
 * Sends the fragments to be composed; the reply opens the result pop-up and then empties the slots
 * of the compose screen.
 */
#include "game/pack/compose_handler.h"

#include "game/pack/compose_view.h"
#include "game/pack/fragment_results.h"

namespace talvero {

using namespace CommandConfig;

FragmentCompHandler::FragmentCompHandler() : MessageHanlder(TYPE_REFINE, Overlay::Hide) {
    onReply<FragmentComposeResultRecord>(CHIP_CHANGE, [](const FragmentComposeResultRecord& result) {
        ObtainPetResult::getInstance().init(result);
        FragmentCompUIView::getInstance().clearSelect();
    });
}

void FragmentCompHandler::sendFragmentComp(const std::vector<FragmentGroup>& groups) const {
    // The number of groups goes first, then the code and count of each: four of code 7 and two of
    // code 9 give 2, 7, 4, 9, 2.
    GBytesArray body = request(CHIP_CHANGE).putI32(static_cast<int>(groups.size()));
    for (const FragmentGroup& group : groups) body.putI32(group.code).putI32(group.counts);
    sendMessage(body);
}

}  // namespace talvero
