/*
 * Builds the display tree once, adding the layers in enum order so that later ones lie on top,
 * then drives the game from one repeating timer. Each tick updates the current screen before other
 * listeners hear `frame`.
 */
#include "core/scene.h"

#include "core/app_config.h"
#include "core/navigation.h"

namespace talvero {

Scene::Scene() : bg(Picture::solid(0xFFFFFFFF)) {
    bg.setSize(kSurface);
    stage.addChild(bg);
    stage.addChild(root);
    for (DisplayContainer& each : layers_) root.addChild(each);
    layers_[LAYER_EFFECT].setMouseEnable(false, false);
}

void Scene::init(Size stageSize) {
    root.setScale(stageSize.w / kSurface.w, stageSize.h / kSurface.h);
    stage.setTextScale(std::max(root.scale().x, root.scale().y));
    tick_ = timers().every(kFrame, [this] {
        if (BaseView* view = NavigateManager::getInstance().getCurrentView()) view->update();
        frame.emit();
    });
}

}  // namespace talvero
