// Composes the music, the effect sounds and the table that pairs effects with sounds.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "art/sounds/tape.h"

namespace talvero::art {
namespace {

// Writes numbered MP3 files and a tab-separated table below the folder given on the command line.
// compose() makes the folders, then saves fourteen short effects, two looping tunes and the table,
// stopping at the first failure. Each sound is a Tape that one function fills with notes; `at` is
// the running time in seconds, and scale steps become hertz through pitch(). The table refers to
// effect sounds by the numbers in their file names, so the two must agree.
struct Note {
    int step;
    double beats;
};

Tape homeMusic() {
    constexpr double kBeat = 0.8;
    constexpr Note kTune[] = {{2, 1},   {3, 1},   {4, 1.5}, {5, 0.5}, {4, 1}, {3, 1}, {2, 2}, {1, 1},   {2, 1},
                              {3, 1.5}, {2, 0.5}, {1, 1},   {0, 1},   {1, 2}, {2, 1}, {4, 1}, {5, 1.5}, {6, 0.5},
                              {7, 1},   {6, 1},   {4, 2},   {3, 1},   {4, 1}, {2, 1}, {1, 1}, {0, 4}};
    // The tune's beats add up to 32, and so do the 8 roots of 8 half beats below. A change to
    // either must keep that length, or the loop no longer joins up.
    Tape tape(32 * kBeat);
    double at = 0;
    for (const auto [step, beats] : kTune) {
        tape.flute(at, pitch(step + 2), 0.16, beats * kBeat);
        at += beats * kBeat;
    }
    at = 0;
    for (const int root : {-5, -6, -7, -4, -5, -6, -7, -5}) {
        for (const int rise : {0, 3, 5, 7, 8, 7, 5, 3}) {
            tape.pluck(at, pitch(root + rise), rise == 0 ? 0.2 : 0.09);
            at += kBeat / 2;
        }
    }
    return tape;
}

Tape battleMusic() {
    constexpr double kBeat = 0.42;
    constexpr int kRiff[] = {-1, -1, 2, -1, 3, 2, 1, 2}, kShifts[] = {0, 0, 1, 0, 2, 3, 1, -1};
    Tape tape(32 * kBeat);
    double at = 0;
    for (const int shift : kShifts) {
        tape.flute(at, pitch(shift + 4), 0.12, 4 * kBeat);
        tape.pluck(at, pitch(shift - 6), 0.2);
        // Drum beats count from the start of the bar, so they are laid before the riff moves `at`
        // on.
        for (const double beat : {0.0, 1.5, 2.0, 3.0, 3.5}) tape.glide(at + beat * kBeat, 130, 45, 0.3, 0.3);
        for (const int step : kRiff) {
            tape.pluck(at, pitch(step + shift), 0.15, 0.5);
            at += kBeat / 2;
        }
    }
    return tape;
}

/// Blows, gusts and chimes in turn, each a little higher than the last of its kind.
Tape effectSound(int number) {
    // The tape outlasts its longest voice, the last chime ending at 0.21 + 0.6 = 0.81, so no tail
    // wraps round to the start.
    Tape tape(0.9);
    // Number 7 gives height 2 and remainder 1, which makes it the third of the gusts.
    const int height = number / 3;
    switch (number % 3) {
        case 0:
            tape.gust(0, 0.2 + 0.1 * height, 0.3, 0.14);
            tape.glide(0.04, 150 + 30 * height, 40, 0.5, 0.35);
            break;
        case 1:
            tape.gust(0, 0.05 + 0.2 * height, 0.35, 0.45);
            tape.glide(0.1, pitch(5 + height), pitch(height - 3), 0.18, 0.4);
            break;
        default:
            for (int i = 0; i < 4; ++i) tape.pluck(0.07 * i, pitch(3 + height + 2 * i), 0.2, 0.6);
    }
    return tape;
}

bool writeEffectTable(const std::filesystem::path& file) {
    // Sounds must lie between 0 and 13, the numbers that compose() saves. The map sorts by effect,
    // and row ids count on without gaps: effect 20 gets id 17.
    const std::map<int, int> soundOfEffect{{1, 9},  {2, 11}, {3, 3},  {4, 7},   {5, 6},   {6, 0},   {7, 7},
                                           {8, 10}, {9, 9},  {10, 1}, {11, 10}, {12, 11}, {13, 11}, {14, 13},
                                           {15, 5}, {16, 2}, {20, 3}, {21, 5},  {26, 2},  {27, 2},  {28, 5},
                                           {29, 2}, {30, 6}, {31, 7}, {32, 1},  {33, 6},  {34, 4}};
    // Binary mode keeps the "\r\n" as written on any platform. The breaks go before the rows, so
    // the last row ends without one.
    std::ofstream out(file, std::ios::binary);
    out << "id\teff_id\tsound_id";
    int row = 0;
    for (const auto& [effect, sound] : soundOfEffect) out << "\r\n" << ++row << '\t' << effect << '\t' << sound;
    return out.flush().good();
}

bool compose(const std::filesystem::path& folder) {
    constexpr int kEffectSounds = 14;
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
    for (const char* name : {"sound", "txt"}) std::filesystem::create_directories(folder / name, ignored);
    const auto save = [&](int number, const Tape& tape) {
        return tape.saveMp3(folder / "sound" / (std::to_string(number) + ".mp3"));
    };
    for (int number = 0; number < kEffectSounds; ++number) {
        if (!save(number, effectSound(number))) return false;
    }
    return save(100, battleMusic()) && save(101, homeMusic()) && writeEffectTable(folder / "txt/magsound.txt");
}

}  // namespace
}  // namespace talvero::art

int main(int argc, char** argv) {
    // argv[1] is read just when there is exactly one argument. A failed save and a wrong call both
    // end with 1.
    if (argc == 2 && talvero::art::compose(argv[1])) return 0;
    std::cerr << (argc == 2 ? "error: cannot write the sounds\n" : "usage: talvero-sounds FOLDER\n");
    return 1;
}
