/*
 * Draws the mail marker from the last stored state; setNew() may come before init(), which then
 * draws what was stored.
 */
#include "game/social/new_mail_btn.h"

namespace talvero {

void NewMailBtn::init() {
    if (container_) return;
    container_ = CorePool::getInstanceFromPool<Scope>();
    container_->at({525, 640}).setMouseEnable(false, false);
    Scene::layer(LAYER_TOP).addChildAt(*container_, 0);  // under any pop-up that is already open
    draw();
}

void NewMailBtn::setNew(int state) {
    NewStata = state;
    // A state outside ISNONE to ISFULL is stored but leaves the picture as it is.
    if (container_ && state >= ISNONE && state <= ISFULL) draw();
}

void NewMailBtn::draw() {
    container_->clear();
    if (NewStata != ISNEW && NewStata != ISFULL) return;
    container_->icon("124.png");
    container_->label(NewStata == ISNEW ? "新" : "满", F32).centredAt({23, 21});
}

}  // namespace talvero
