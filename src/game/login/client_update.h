#pragma once

#include <string>

#include "core/singleton.h"
#include "widgets/screen.h"

namespace talvero {

/// Stands between the enter button and the connection: a client that the server's manifest finds too old downloads its
/// successor instead of connecting.
class CheckUpdateForPhone : public Singleton<CheckUpdateForPhone> {
public:
    void checkUpdate();

private:
    void promptUpdate(const std::string& packageUrl);
    void startUpdate(const std::string& packageUrl);

    Connection transfer_;
};

class UpdateClientUIView : public Screen, public Singleton<UpdateClientUIView> {
public:
    static constexpr int BARW = 185;

    void setBarW(int percent);
    void setWaitUpdate();

private:
    void build(Scope& ui) override;

    Ref<GBitmap> bar_;
    Ref<GTextField> text_;
};

}  // namespace talvero
