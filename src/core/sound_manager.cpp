/*
 * Plays sounds by number, loading each mp3 into the audio player on its first use. Effects reach a
 * sound through a table that is loaded in the constructor; until it arrives, the lookup finds
 * nothing and they stay silent. The switch gates both voices, but a music request is remembered
 * even while it is off.
 */
#include "core/sound_manager.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace talvero {
namespace {

constexpr double kMusicVolume = 0.3, kEffectVolume = 0.5;

}  // namespace

SoundManager::SoundManager() {
    loadingTable_ = LoadManager::getInstance().addLoadFile(
        "txt/magsound.txt", [this](const LoadFile& file) { soundData = parseMapObject(file.text); });
}

void SoundManager::playBackGroundSound(int id, bool force) {
    curBGID = id;
    if ((groundSound == id && !force) || !on_) return;
    groundSound = id;
    play(Audio::Voice::Music, id, kMusicVolume);
}

void SoundManager::stopBackgroundSound() {
    platform().audio->stop(Audio::Voice::Music);
}

void SoundManager::playEffectSound(int id) {
    if (on_) play(Audio::Voice::Effect, id, kEffectVolume);
}

void SoundManager::stopEffectSound() {
    platform().audio->stop(Audio::Voice::Effect);
}

void SoundManager::playSoundByEffect(int effectID) {
    if (const int id = getSoundID(effectID); id != -1) playEffectSound(id);
}

int SoundManager::getSoundID(int effectID) const {
    for (const TextTableRow& row : soundData) {
        const auto effect = row.find("eff_id"), sound = row.find("sound_id");
        // Compared as text, so a table entry of "07" does not match effect 7.
        if (effect != row.end() && sound != row.end() && effect->second == std::to_string(effectID)) {
            return parseNumber(sound->second).value_or(-1);
        }
    }
    return -1;
}

void SoundManager::setBackGroundAndEffect(bool on) {
    on_ = on;
    if (!on) {
        stopBackgroundSound();
        stopEffectSound();
    } else if (const int id = groundSound.value_or(curBGID); id != -1) {
        // Forced, because this id may already be the current music, and an unforced request would
        // return without playing.
        playBackGroundSound(id, true);
    }
}

void SoundManager::play(Audio::Voice voice, int id, double volume) {
    const std::string path = fmt::format("sound/{}.mp3", id);
    // `insert` succeeds only the first time for an id, so a missing file is looked for and logged
    // once, not at each play.
    if (requested_.insert(id).second) {
        const Files& files = platform().files;
        std::optional<std::string> mp3 = files.readPackaged(path);
        // The built-in copy is tried only when another pack is in use, and finding it there is
        // still logged.
        if (!mp3 && files.otherPack() && (mp3 = files.readBuiltIn(path))) warn("IO错误：   " + path + kFromBuiltIn);
        if (mp3) {
            platform().audio->load(path, *mp3);
        } else {
            warn("IO错误：   " + path);
        }
    }
    platform().audio->play(voice, path, volume);
}

}  // namespace talvero
