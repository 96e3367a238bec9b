#pragma once

#include "core/singleton.h"
#include "platform/signal.h"

namespace talvero {

/// A full screen. It lives for the whole run and keeps its records; only its display comes and goes.
class BaseView {
public:
    virtual ~BaseView() = default;

    /// Without a `wayBack` the screen keeps the one it had. No screen becomes its own way back.
    virtual void init(BaseView* wayBack);
    virtual void dispose() {}
    /// Once a frame while it is current.
    virtual void update() {}

    BaseView* preView = nullptr;
};

class NavigateManager : public Singleton<NavigateManager> {
public:
    /// Disposes the current screen first, even if it is `view` itself.
    void setCurrentView(BaseView& view, BaseView* preView = nullptr);
    BaseView* getCurrentView() const { return current_; }
    void disposeCurView();
    /// To the current screen's way back; false when it has none.
    bool back();

    /// The screen from which the present feature was opened.
    void setLastModel(BaseView* view) { lastModel_ = view; }
    BaseView* getLastModel() const { return lastModel_; }
    /// To the last module; false when there is none.
    bool closeCurModel();

    /// Raised by `closeCurModel`, for the top bar to show its buttons again.
    Signal<> modelClosed;
    /// Raised when the current screen has gone, for the pop-ups that must go with it.
    Signal<> viewDisposed;

private:
    BaseView* current_ = nullptr;
    BaseView* lastModel_ = nullptr;
};

inline NavigateManager& navigator() {
    return NavigateManager::getInstance();
}

}  // namespace talvero
