/*
 * Runs screens and pop-ups around one pooled container, whose presence alone says whether they are
 * built or open. Each (re)build puts a fresh container on its layer and then lets `build` fill it.
 * Rebuilding skips the entry and exit hooks.
 */
#include "widgets/screen.h"

#include "widgets/top_ui.h"

namespace talvero {

void Screen::init(BaseView* wayBack) {
    if (isBuilt()) return;
    BaseView::init(wayBack);
    entered();
    // Navigation inside `entered` may even have come back and built this screen already, and a
    // second build would replace it.
    if (navigator().getCurrentView() != this || isBuilt()) return;  // entering has led elsewhere
    container_ = CorePool::getInstanceFromPool<Scope>();
    Scene::layer(LAYER_VIEW).addChild(*container_);
    build(*container_);
}

void Screen::dispose() {
    if (!isBuilt()) return;
    container_.reset();
    left();
}

void Screen::rebuild() {
    if (!isBuilt()) return;
    container_ = CorePool::getInstanceFromPool<Scope>();
    Scene::layer(LAYER_VIEW).addChild(*container_);
    build(*container_);
}

void Popup::open() {
    mask_.cancel();
    container_ = CorePool::getInstanceFromPool<Scope>();
    Scene::layer(layer_).addChild(*container_);
    if (backdrop_ == Backdrop::Dimmed) mask_ = TopUIControl::getInstance().addMaskBG(*container_);
    build(*container_);
}

void Popup::close() {
    if (!isOpen()) return;
    mask_.cancel();
    // Emptied before `closed` runs, so that the hook finds `isOpen` false and may open the pop-up
    // again.
    container_.reset();
    closed();
}

void Popup::rebuild() {
    if (!isOpen()) return;
    Pooled<Scope> fresh = CorePool::getInstanceFromPool<Scope>();
    DisplayContainer& layer = *container_->parent();
    // The fresh container takes the old one's index, so the pop-up keeps its depth among the
    // others on the layer.
    layer.addChildAt(*fresh, layer.childIndex(*container_));
    container_ = std::move(fresh);
    if (backdrop_ == Backdrop::Dimmed) mask_ = TopUIControl::getInstance().addMaskBG(*container_);
    build(*container_);
}

}  // namespace talvero
