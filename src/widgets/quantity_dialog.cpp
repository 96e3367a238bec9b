#include "widgets/quantity_dialog.h"

#include "platform/numbers.h"
#include "widgets/description_text.h"
#include "widgets/scroll_controller.h"

namespace talvero {

QuantityStepper::QuantityStepper(int most, Leap leap, const TextFormat& format) : figure_(label("1", format)) {
    figure_.fitted(76).centredAt({85, 72});
    iconButton("115.png").centredAt({85, 22}).onTap(
        [this, most, leap] { setCount(leap == Leap::ToMost ? most : std::int64_t{count_} + 100); });
    iconButton("114.png").centredAt({22, 72}).onTap([this] { setCount(count_ - 1); });
    iconButton("114.png").mirrored().centredAt({148, 72}).onTap([this, most] {
        if (count_ < most) setCount(count_ + 1);
    });
}

void QuantityStepper::setCount(std::int64_t count) {
    count_ = std::max(1, saturate(count));
    figure_.setText(std::to_string(count_));
}

void QuantityDialog::show(QuantityOffer offer) {
    offer_ = std::move(offer);
    open();
}

void QuantityDialog::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("113.png").topCentreAt({272, 24});
    ui.item(offer_.item).at({46, 40});
    ui.label(offer_.item.name).fitted(170).at({160, 50});
    ui.label(offer_.price).fitted(170).at({160, 102});
    const QuantityStepper& stepper = ui.add<QuantityStepper>(offer_.most).at({332, 42});

    ScrollController& description = ui.add<ScrollController>(Rect{56, 164, 436, 94});
    if (offer_.markedUp) {
        description.content().add<ShuoMingTip>(offer_.description, 390);
    } else {
        description.content().label(offer_.description).wrapped(422);
    }
    description.updateScroll();

    ui.button("关闭", "39.png").centredAt({150, 302}).onTap([this] { close(); });
    ui.button(offer_.confirmLabel, "39.png").centredAt({394, 302}).onTap([this, &stepper] {
        callIfSet(offer_.onConfirm, stepper.count());
    });
}

}  // namespace talvero
