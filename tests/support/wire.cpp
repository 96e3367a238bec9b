/*
 * Scans the notation once from left to right, taking a blank, a quoted text or a hex pair at each
 * step.
 */
#include "support/wire.h"

namespace talvero {

Bytes wire(std::string_view notation) {
    Bytes bytes;
    for (std::size_t at = 0; at < notation.size();) {
        if (notation[at] == ' ' || notation[at] == '\n') {
            ++at;
        } else if (notation[at] == '\'') {
            // Blanks inside quotes are kept. Every quote needs its closing partner.
            const std::size_t close = notation.find('\'', at + 1);
            bytes.insert(bytes.end(), notation.begin() + at + 1, notation.begin() + close);
            at = close + 1;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(notation.substr(at, 2)), nullptr, 16)));
            at += 2;
        }
    }
    return bytes;
}

}  // namespace talvero
