#pragma once

#include "widgets/scope.h"

namespace talvero {

/// A count on the small plate that lies over the corner of an item's tile. Its origin is its middle.
class CountBadge : public Fluent<CountBadge, Scope> {
public:
    explicit CountBadge(std::string_view text) {
        icon("112.png").centredAt({0, 0});
        label(text).fitted(44).centredAt({0, 0});
    }
    explicit CountBadge(int count) : CountBadge(std::to_string(count)) {}
};

}  // namespace talvero
