#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "platform/picture.h"

namespace talvero {

/// The pictures that come with the application itself, and are there without a load.
class Frames : public Singleton<Frames> {
public:
    // One pixel each, to be stretched.
    static Picture getGreen0() { return block(0); }
    static Picture getYellow0() { return block(1); }
    /// Translucent and dark.
    static Picture getMaskData() { return block(2); }
    static Picture getGreen1() { return block(3); }
    /// Invisible, but it takes taps.
    static Picture getAlpha() { return block(4); }
    static Picture getRed0() { return block(5); }
    static Picture getBrown() { return block(6); }
    static Picture getBlack() { return block(7); }

    /// `index` is the quality less one; there is no picture for one out of range.
    static Picture getQualityFrame(int index);
    static Picture getItemFrame0() { return embedded("ItemFrame"); }
    /// The overlay that makes a portrait a fragment.
    static Picture getitemFrame1() { return embedded("ItemFrameMask"); }
    static Picture getTopFrame0() { return embedded("TopFrame"); }
    static Picture getTopFrame1() { return embedded("TopFrame1"); }
    static Picture getScrollData() { return embedded("Scroll"); }
    static Picture getProgressFrame0() { return embedded("ProgressBarFarme0"); }
    static Picture getProgressFrame1() { return embedded("ProgressBarFarme1"); }
    static Picture getSystemPromptBG() { return embedded("SystemPromptBG"); }
    static Picture getGreenNumber() { return embedded("GreenNumber"); }
    static Picture getPanelBG() { return embedded("PanelBG"); }
    static Picture getAttackBG() { return embedded("AttackBG"); }
    static Picture getMiss() { return embedded("Miss"); }
    static Picture getSwords() { return embedded("Swords"); }
    static Picture getStarttoFight() { return embedded("StarttoFight"); }

private:
    static Picture block(int index) { return embedded("ColorBlock").part({index, 0, 1, 1}); }
    static Picture embedded(const std::string& name);

    std::map<std::string, Picture> pictures_;
};

}  // namespace talvero
