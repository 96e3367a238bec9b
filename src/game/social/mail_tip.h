#pragma once

#include "game/social/letter_popup.h"
#include "widgets/input_field.h"

namespace talvero {

struct ComposeDialogRecord {
    /// The title, and the recipient of a message or a reply.
    std::string name;
    std::string content;
};

/// The one dialog for reading a message and for writing one.
class MailTip : public LetterPopup, public Singleton<MailTip> {
public:
    /// What its action button does.
    enum class Mode { Message, Reply, Speak, Ladder, Read, StrikeBack, Unknown };
    static std::string_view labelOf(Mode mode);

    void show(ComposeDialogRecord record, Mode mode, Action onClosed = {});
    void showMessageTo(std::string playerName, Action onClosed = {}) {
        show({.name = std::move(playerName)}, Mode::Message, std::move(onClosed));
    }

private:
    void build(Scope& ui) override;
    void closed() override;
    void act();

    ComposeDialogRecord record_;
    Mode mode_ = Mode::Read;
    bool writing_ = false;
    Action onClosed_;
    Ref<InputField> input_;
    Ref<GSimpleButton> closeBtn_;
};

}  // namespace talvero
