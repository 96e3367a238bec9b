/*
 * Plays sounds through SDL_mixer, or only records what was asked for when no device opens. Sounds
 * are decoded at load time and looked up by name when played.
 */
#include "platform/audio.h"

#include <map>

#include <SDL_mixer.h>

#include "platform/log.h"
#include "platform/sdl.h"

namespace talvero {
namespace {

class MixerAudio final : public Audio {
public:
    // The chunks are freed while the mixer is still open; left to the map's own destructor, they
    // would go after Mix_CloseAudio.
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void load(const std::string& name, const std::string& mp3) override {
        const std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>> file(
            SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())));
        // The 0 leaves closing the stream to `file`. A failed decode stores a null entry, which
        // play() treats as silence.
        sounds_[name].reset(Mix_LoadWAV_RW(file.get(), 0));
        if (!sounds_[name]) warn("cannot decode " + name);
    }

    void play(Voice voice, const std::string& name, double volume) override {
        stop(voice);
        const auto sound = sounds_.find(name);
        if (sound == sounds_.end() || !sound->second) return;
        // Each voice is its own mixer channel, Music 0 and Effect 1. A volume of 0.5 becomes 64 of
        // 128.
        Mix_Volume(static_cast<int>(voice), static_cast<int>(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(static_cast<int>(voice), sound->second.get(), voice == Voice::Music ? -1 : 0);
    }

    void stop(Voice voice) override { Mix_HaltChannel(static_cast<int>(voice)); }

private:
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> sounds_;
};

}  // namespace

void SilentAudio::play(Voice voice, const std::string& name, double) {
    (voice == Voice::Music ? music : lastEffect) = name;
    if (voice == Voice::Music) ++musicStarts;
}

void SilentAudio::stop(Voice voice) {
    (voice == Voice::Music ? music : lastEffect).clear();
}

std::unique_ptr<Audio> openAudio() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return std::make_unique<MixerAudio>();
    debugPrint(std::string("no audio device: ") + Mix_GetError());
    return std::make_unique<SilentAudio>();
}

}  // namespace talvero
