/*
 * Turns one line of text into calls on the driver and the result into JSON. The line is cut at its
 * first blank into a command and the rest, which is taken whole as text or file name, or split
 * into numbers. A command that fails answers with "ok" false and an error, and the script can go
 * on.
 */
#include "drive/script.h"

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/numbers.h"

namespace talvero {
namespace {

using Json = nlohmann::ordered_json;

Json outcome(bool ok, const std::string& error = {}) {
    return ok ? Json{{"ok", true}} : Json{{"ok", false}, {"error", error}};
}

/// Empty unless every word is a number of a sensible size.
std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view word : split(text, " ")) {
        if (word.empty()) continue;
        const std::optional<double> number = parseNumber<double>(word);
        // Written as a negation so that NaN fails too. The bound keeps a wait within what llround
        // can return.
        if (!number || !(std::abs(*number) < 1e10)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

Json placed(Json entry, const Rect& area) {
    entry["x"] = std::lround(area.x);
    entry["y"] = std::lround(area.y);
    entry["w"] = std::lround(area.w);
    entry["h"] = std::lround(area.h);
    return entry;
}

Json state(Driver& driver) {
    // Lets the client come to rest first, so that the survey and the screen name describe the same
    // moment.
    driver.settle();
    const Survey survey = Survey::take();
    const std::string screen = currentScreenName();
    Json texts = Json::array(), buttons = Json::array();
    for (const SeenText& seen : survey.texts) {
        texts.push_back(
            placed({{"text", seen.text}, {"editable", seen.editable}, {"clipped", seen.clipped}}, seen.area));
    }
    for (const SeenButton& seen : survey.buttons)
        buttons.push_back(placed({{"picture", seen.picture}, {"label", seen.label}}, seen.area));
    // Taking the warnings empties the driver's list, so each is reported in one state and not
    // again in the next.
    return {{"ok", true},
            {"screen", screen.empty() ? Json() : Json(screen)},
            {"waiting", driver.waiting()},
            {"warnings", driver.takeWarnings()},
            {"texts", texts},
            {"buttons", buttons}};
}

Json run(Driver& driver, std::string_view command, const std::string& rest) {
    if (command == "state") return state(driver);
    // After the client has exited, state still answers, so that a script can see how it ended.
    if (driver.device().exiting()) return outcome(false, "the client has exited");
    if (command == "tap-text") return outcome(driver.tapText(rest), "no visible text is \"" + rest + "\"");
    if (command == "type") return outcome(driver.type(rest), "no field has the focus");
    if (command == "shot") return outcome(driver.shot(rest), "cannot write \"" + rest + "\"");

    // A bad word leaves this empty, as no words do, so "tap 10 x" fails the count of two and gets
    // the list of commands.
    const std::vector<double> n = numbersIn(rest);
    if (command == "back" && rest.empty()) {
        driver.press(Key::Back);
    } else if (command == "wait" && n.size() == 1 && n[0] >= 0) {
        driver.wait(Millis(std::llround(n[0])));
    } else if (command == "tap" && n.size() == 2) {
        driver.tap({n[0], n[1]});
    } else if (command == "drag" && n.size() == 4) {
        driver.drag({n[0], n[1]}, {n[2], n[3]});
    } else {
        return outcome(
            false, "expected wait MS, tap X Y, tap-text TEXT, drag X0 Y0 X1 Y1, type TEXT, back, shot FILE or state");
    }
    return outcome(true);
}

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Without a blank, find returns npos and both limits fall to the line's length: "back" gives
    // an empty rest. For "tap 10 20" the blank is at 3 and the rest is "10 20".
    const std::size_t blank = std::min(line.find(' '), line.size());
    const std::string rest(line.substr(std::min(blank + 1, line.size())));
    // Text that is not valid UTF-8 would make dump throw; here its bad bytes are replaced. Indent
    // -1 keeps the answer on one line.
    return run(driver, line.substr(0, blank), rest).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace talvero
