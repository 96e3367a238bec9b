#pragma once

#include "core/singleton.h"
#include "widgets/screen.h"

namespace talvero {

/// The two game settings, which the server keeps, and the doors to the gift code, the picture book and the guide.
class OptionsView : public Screen, public Singleton<OptionsView> {
public:
    /// The server's values.
    void setOption(bool sound, bool chat);

    // Both are off until the server's values arrive.
    bool selectSound = false;
    bool selectChat = false;

private:
    void build(Scope& ui) override;
    void setSound(bool on);
    void close() const;
};

}  // namespace talvero
