#pragma once

#include "protocol/pack.h"
#include "widgets/screen.h"

namespace talvero {

/// The details of one owned item.
class TipControl : public Popup, public Singleton<TipControl> {
public:
    /// Ignored while a window is shown. With `closable` false the caller wires `closeBtn` itself, moves it sideways and
    /// puts buttons of its own beside it in `container`.
    void show(const ItemRecord& record, bool closable = true);

    using Popup::container;
    Ref<GSimpleButton> closeBtn;

private:
    void build(Scope& ui) override;

    ItemRecord record_;
};

}  // namespace talvero
