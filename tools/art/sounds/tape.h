#pragma once

#include <string>
#include <vector>

namespace talvero::art {

/// The pitch in hertz of a step of the pentatonic scale; step 0 is the D above middle C.
double pitch(int step);

/// A mono recording that notes are laid onto. What rings past its end comes round to the start, so music loops.
class Tape {
public:
    explicit Tape(double seconds);

    /// A plucked string.
    void pluck(double at, double hertz, double volume, double seconds = 1.6);
    /// A breathy held note.
    void flute(double at, double hertz, double volume, double seconds);
    /// A tone that slides as it dies away: a drum when low and falling.
    void glide(double at, double fromHertz, double toHertz, double volume, double seconds);
    /// Noise that swells and fades; `brightness` runs from a rumble (0) to a hiss (1).
    void gust(double at, double brightness, double volume, double seconds);

    bool saveMp3(const std::string& file) const;

private:
    template <class Voice>
    void lay(double at, double seconds, Voice voice);

    std::vector<float> samples_;
};

}  // namespace talvero::art
