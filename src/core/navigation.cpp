/*
 * Switches between screens that it does not own: the old one is disposed and announced before the
 * new one becomes current and is initialised.
 */
#include "core/navigation.h"

#include <utility>

namespace talvero {

void BaseView::init(BaseView* wayBack) {
    if (wayBack && wayBack != this) preView = wayBack;
}

void NavigateManager::setCurrentView(BaseView& view, BaseView* preView) {
    disposeCurView();
    current_ = &view;
    view.init(preView);
}

void NavigateManager::disposeCurView() {
    if (!current_) return;
    // Cleared before the call, so a `dispose` that comes back here finds no current screen and
    // returns.
    std::exchange(current_, nullptr)->dispose();
    viewDisposed.emit();
}

bool NavigateManager::back() {
    if (!current_ || !current_->preView) return false;
    // No way back is passed on, so the screen returned to keeps its own.
    setCurrentView(*current_->preView);
    return true;
}

bool NavigateManager::closeCurModel() {
    if (!current_ || !getLastModel()) return false;
    setCurrentView(*getLastModel());
    modelClosed.emit();
    return true;
}

}  // namespace talvero
