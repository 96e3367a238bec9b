#pragma once

#include "protocol/value_add.h"
#include "widgets/screen.h"

namespace talvero {

/// An item above its name: something in a gift pack, or a gift of the first recharge.
class PackAgeData : public Fluent<PackAgeData, Scope> {
public:
    enum class Mode { Gift, Counted };

    PackAgeData(const ItemIconRecord& content, Mode mode);
};

/// What a gift pack holds. After "购买" it stays open until the server has answered.
class PackAgeTip : public Popup, public Singleton<PackAgeTip> {
public:
    /// Nothing while it is open.
    void init(GiftPackRecord pack);

private:
    void build(Scope& ui) override;

    GiftPackRecord pack_;
};

}  // namespace talvero
