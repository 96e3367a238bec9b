#pragma once

#include "widgets/scope.h"

namespace talvero {

/// The food of one kind with at most that many stars, led by the items that exist only to be devoured.
std::vector<int> findXing(int mainType, int devourerID, int stars);

/// The star filter behind "自动添加". It dims nothing, and every button closes it.
class SelectTip : public Scope {
public:
    SelectTip(const std::function<void(int stars)>& pick, const Action& close);
};

}  // namespace talvero
