/*
 * Decodes the prize wheel and the result of a spin; in both, a counted list comes first and the
 * balances follow it, so they can be reached only by reading every prize.
 */
#include "protocol/wheel.h"

namespace talvero {

WheelPrizeRecord WheelPrizeRecord::read(GBytesArray& in) {
    return {.ImageID = in.i16(), .name = in.utf(), .Quality = in.i8(), .code = in.i32(), .descrip = in.utf()};
}

WheelRecord WheelRecord::read(GBytesArray& in) {
    return {.award = in.list<WheelPrizeRecord>(in.i32()), .num = in.i32(), .vcoin = in.i32()};
}

DrawnPrizeRecord DrawnPrizeRecord::read(GBytesArray& in) {
    return {.name = in.utf(), .code = in.i32()};
}

WheelSpinRecord WheelSpinRecord::read(GBytesArray& in) {
    return {.prizes = in.list<DrawnPrizeRecord>(in.i32()), .ticketsLeft = in.i32()};
}

}  // namespace talvero
