#pragma once

#include <array>

#include "protocol/server_prompt.h"
#include "widgets/scope.h"

namespace talvero {

/// What a dialog says and does.
struct Dialog {
    std::string title;
    /// Markup.
    std::string desp;
    std::string leftBtnText;
    Action leftCHandler;
    /// Without one, the left button stands alone in the middle.
    std::string rightBtnText;
    Action rightCHandler;
    int topWidth = 370;
    /// Centred on the surface unless given.
    std::optional<int> posx, posy;
    /// The buttons follow the body unless given.
    std::optional<int> btnsPosy;
    /// The item between the title and the body.
    std::optional<ItemIconRecord> image;
    std::string leftBtnUrl = "27.png", rightBtnUrl = "27.png";
    TextFormat leftBtnFormat = F8, rightBtnFormat = F8;
    int leftCommon = kNoCommand, rightCommon = kNoCommand;
    /// Sent with either button's command.
    std::vector<DialogParameter> param;
};

/// The modal dialog. A button runs its handler, sends its command, and closes the dialog.
class TopUI : public Scope {
public:
    static constexpr int TYPE1 = 1, TYPE2 = 2;

    explicit TopUI(const Dialog& dialog);

    // The background keeps its size under all of these.
    /// The body and the buttons follow the title.
    TopUI& setTitley(double y);
    /// Turns the body's word wrap off; without an `x` it is centred.
    TopUI& setDespPosx(std::optional<double> x = {});
    TopUI& setBtnsPosy(double y);

    Ref<GTextField> titletxt, desptxt;
    Ref<GSimpleButton> leftBtn, rightBtn;

private:
    void press(const Action& handler, int command, const std::vector<DialogParameter>& param);

    int topWidth_;
};

/// Owns the three dialog slots and the one dimming mask.
class TopUIControl : public Singleton<TopUIControl> {
public:
    /// Shows a dialog in slot 1, and perhaps a second one with it. Whatever those two slots showed is replaced whole.
    TopUI& init(const Dialog& top1, const std::optional<Dialog>& top2 = {});
    /// A confirmation over the other two, without a mask of its own.
    TopUI& initWithTop3(const Dialog& top3);
    // Null while the slot is empty.
    TopUI* getTop1() const { return slots_[0].get(); }
    TopUI* getTop2() const { return slots_[1].get(); }
    TopUI* getTop3() const { return slots_[2].get(); }
    /// Slot 1 takes slot 2 with it.
    void disposeTop(const TopUI* dialog);

    /// Dims everything under a pop-up, which is a child of a layer, for as long as the connection is held. There is one
    /// mask, and it lies under the topmost pop-up that wants it.
    Connection addMaskBG(DisplayObject& popup);

    /// A button has a command for the server.
    Signal<int, const std::vector<DialogParameter>&> commanded;

private:
    struct MaskClaim;
    TopUI& show(std::size_t slot, const Dialog& dialog);
    void placeMask();

    std::vector<std::weak_ptr<MaskClaim>> claims_;
    Pooled<Scope> mask_;
    std::array<Pooled<TopUI>, 3> slots_;
    Connection dialogMask_;
};

inline TopUI& showDialog(const Dialog& dialog) {
    return TopUIControl::getInstance().init(dialog);
}

/// Markup in the dialogs' brown, at the body's size unless another is given.
std::string brown(std::string_view markup, int size = 0);

/// The information dialog, with its one button "关闭". `text` is markup.
TopUI& shuoTip1(std::string_view text, const std::string& title);
inline TopUI& shuoTip(std::string_view text) {
    return shuoTip1(text, "");
}

}  // namespace talvero
