#pragma once

#include <memory>
#include <string>
#include <vector>

namespace talvero {

/// Two voices that never stop each other, each playing one MP3 at a time.
class Audio {
public:
    enum class Voice { Music, Effect };

    virtual ~Audio() = default;

    /// Decodes a sound once and keeps it under `name`.
    virtual void load(const std::string& name, const std::string& mp3) = 0;
    /// From the beginning; the music voice loops without end. A sound that is not loaded is silent.
    virtual void play(Voice voice, const std::string& name, double volume) = 0;
    virtual void stop(Voice voice) = 0;
};

/// Makes no sound, and remembers what would be playing.
class SilentAudio final : public Audio {
public:
    void load(const std::string&, const std::string&) override {}
    void play(Voice voice, const std::string& name, double volume) override;
    void stop(Voice voice) override;

    std::string music;
    int musicStarts = 0;
    std::string lastEffect;
};

/// The device's loudspeaker; silence when it has none.
std::unique_ptr<Audio> openAudio();

}  // namespace talvero
