/*
 * Decodes dialogs that the server asks for and builds the message that a dialog's button sends.
 * One shared reader takes the common fields, and the typed readers add their own parameters.
 * Nothing here writes a count or type tag for parameters, so their order and widths alone define
 * the body.
 */
#include "protocol/server_prompt.h"

namespace talvero {
namespace {

ServerPromptRecord readPrompt(GBytesArray& in, bool titled) {
    // Without `titled` no title is read, and the description follows the type directly.
    return {.type = in.i8(),
            .title = titled ? in.utf() : "",
            .desp = in.utf(),
            .leftBtnText = in.utf(),
            .rightBtnText = in.utf(),
            .leftCommon = in.i32(),
            .rightCommon = in.i32()};
}

// Needs one overload per alternative: without the `std::int8_t` one, such a value would be
// promoted to int and go out through `putI32`.
struct ParameterWriter {
    GBytesArray& body;

    void operator()(bool value) const { body.putBool(value); }
    void operator()(std::int8_t value) const { body.putI8(value); }
    void operator()(std::int16_t value) const { body.putI16(value); }
    void operator()(std::int32_t value) const { body.putI32(value); }
    void operator()(const std::string& value) const { body.putUtf(value); }
};

}  // namespace

GBytesArray dialogCommandBody(int command, const std::vector<DialogParameter>& parameters) {
    GBytesArray body = request(command);
    for (const DialogParameter& parameter : parameters) std::visit(ParameterWriter{body}, parameter);
    return body;
}

PlainPromptRecord PlainPromptRecord::read(GBytesArray& in) {
    return {readPrompt(in, false)};
}

TwoNumberPromptRecord TwoNumberPromptRecord::read(GBytesArray& in) {
    TwoNumberPromptRecord record{readPrompt(in, true)};
    record.param = {in.i32(), in.i32()};
    return record;
}

TextPromptRecord TextPromptRecord::read(GBytesArray& in) {
    TextPromptRecord record{readPrompt(in, true)};
    record.param = {in.utf()};
    return record;
}

}  // namespace talvero
