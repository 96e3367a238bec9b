/*
 * Synthesises simple instruments into a buffer of samples and encodes it as MP3. Each voice is a
 * formula of the time since its note began; lay() evaluates it sample by sample and adds the
 * result to what is there, so notes may overlap and come in any order. saveMp3() leaves the mix
 * unchanged.
 */
#include "art/sounds/tape.h"

#include <fstream>

#include <lame/lame.h>

#include "art/geometry.h"

namespace talvero::art {
namespace {

constexpr int kRate = 22050;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

}  // namespace

double pitch(int step) {
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    // Adding 5 keeps the degree from going negative: step -1 is degree 4 of octave -1, 293.66 *
    // 2^(-1 + 9/12), about 247 hertz.
    const int degree = (step % 5 + 5) % 5, octave = (step - degree) / 5;
    return 293.66 * std::exp2(octave + kSemitones[degree] / 12.0);
}

Tape::Tape(double seconds) : samples_(samplesIn(seconds)) {}

template <class Voice>
void Tape::lay(double at, double seconds, Voice voice) {
    for (std::size_t i = 0; i < samplesIn(seconds); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Ramps up within 1/300 second and down over the last 1/30, since a sudden jump would
        // click.
        const double declick = std::fmin(1, std::fmin(t * 300, (seconds - t) * 30));
        // The tape needs at least one sample, or the remainder would divide by zero.
        samples_[(samplesIn(at) + i) % samples_.size()] += static_cast<float>(declick * voice(t));
    }
}

void Tape::pluck(double at, double hertz, double volume, double seconds) {
    lay(at, seconds, [=](double t) {
        const double phase = kTurn * hertz * t, fade = std::exp(-4 * t / seconds);
        // The overtones hang on the square of the fade, so they die sooner than the volume and the
        // note mellows.
        return volume * fade * std::sin(phase + 1.4 * fade * fade * std::sin(phase));
    });
}

void Tape::flute(double at, double hertz, double volume, double seconds) {
    lay(at, seconds, [=](double t) {
        const double phase = kTurn * hertz * t + 0.5 * std::fmin(1, t) * std::sin(kTurn * 5 * t);
        return volume * std::sqrt(std::sin(kPi * t / seconds)) * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    });
}

void Tape::glide(double at, double fromHertz, double toHertz, double volume, double seconds) {
    lay(at, seconds, [=](double t) {
        // The phase needs the mean pitch so far, hence the half: sliding from 130 to 45, the mean
        // ends at 87.5 while the tone heard is at 45.
        const double hertz = fromHertz + (toHertz - fromHertz) * t / seconds / 2;
        return volume * std::exp(-4 * t / seconds) * std::sin(kTurn * hertz * t);
    });
}

void Tape::gust(double at, double brightness, double volume, double seconds) {
    lay(at, seconds, [=, random = Random(3), level = 0.0](double t) mutable {
        const double follow = 0.03 + 0.8 * brightness;
        // Going part of the way to each random value smooths the noise: a small part leaves a
        // rumble. Dividing by its root below evens out the loudness.
        level += follow * (random(-1, 1) - level);
        return volume * level / std::sqrt(follow) * std::sin(kPi * std::sqrt(t / seconds));
    });
}

bool Tape::saveMp3(const std::string& file) const {
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 7);
    lame_set_bWriteVbrTag(lame, 0);
    const int count = static_cast<int>(samples_.size()), room = count * 5 / 4 + 2 * 7200;  // LAME's worst case
    std::vector<unsigned char> bytes(room);
    int size = lame_init_params(lame);
    // A negative size is LAME's error code; it skips the remaining steps but still reaches
    // lame_close().
    if (size >= 0) size = lame_encode_buffer_ieee_float(lame, samples_.data(), nullptr, count, bytes.data(), room);
    if (size >= 0) size += lame_encode_flush(lame, bytes.data() + size, room - size);
    lame_close(lame);
    return size > 0 && std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(bytes.data()), size).flush();
}

}  // namespace talvero::art
