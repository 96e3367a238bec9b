/*
 * Shows an offer with a stepper for the count and hands the chosen count to the offer's callback.
 * `show` stores the offer before it opens the popup, because `build` and the button's tap both
 * read it from `offer_`. Every change of the count goes through `setCount`, which keeps the figure
 * in step.
 */
#include "widgets/quantity_dialog.h"

#include "platform/numbers.h"
#include "widgets/description_text.h"
#include "widgets/scroll_controller.h"

namespace talvero {

QuantityStepper::QuantityStepper(int most, Leap leap, const TextFormat& format) : figure_(label("1", format)) {
    figure_.fitted(76).centredAt({85, 72});
    iconButton("115.png").centredAt({85, 22}).onTap(
        [this, most, leap] { setCount(leap == Leap::ToMost ? most : std::int64_t{count_} + 100); });
    label(leap == Leap::ToMost ? "最大" : "+100", F21).fitted(52).centredAt({141, 22});
    iconButton("114.png").centredAt({22, 72}).onTap([this] { setCount(count_ - 1); });
    iconButton("114.png").mirrored().centredAt({148, 72}).onTap([this, most] {
        if (count_ < most) setCount(count_ + 1);
    });
}

void QuantityStepper::setCount(std::int64_t count) {
    // The count never falls below 1: minus at 1 asks for 0 and gets 1, as does a leap to a `most`
    // of 0.
    count_ = std::max(1, saturate(count));
    figure_.setText(std::to_string(count_));
}

void QuantityDialog::show(QuantityOffer offer) {
    offer_ = std::move(offer);
    open();
}

void QuantityDialog::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("113.png").centredAt({272, 175});
    ui.item(offer_.item).at({55, 75});
    ui.label(offer_.item.name).fitted(196).at({172, 87});
    ui.label(offer_.price).fitted(140).at({172, 137});
    const QuantityStepper& stepper = ui.add<QuantityStepper>(offer_.most).at({315, 76});

    ScrollController& description = ui.add<ScrollController>(Rect{58, 190, 430, 80});
    if (offer_.markedUp) {
        description.content().add<ShuoMingTip>(offer_.description, 390);
    } else {
        description.content().label(offer_.description).wrapped(422);
    }
    description.updateScroll();

    ui.button("关闭", "39.png").at({76, 285}).onTap([this] { close(); });
    // The count is read at the tap, so the callback gets what the stepper shows then.
    ui.button(offer_.confirmLabel, "39.png").at({376, 285}).onTap([this, &stepper] {
        callIfSet(offer_.onConfirm, stepper.count());
    });
}

}  // namespace talvero
