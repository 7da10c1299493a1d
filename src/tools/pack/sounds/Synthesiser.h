#pragma once

// Sound from plain tones. The kit's instruments and notes (content/kit/core/sound.lua) come down to these. Times are
// seconds and pitches hertz.

#include <vector>

namespace helvon {

inline constexpr int kSynthesiserRate = 32000;

struct Tone {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0.1;
    double pitch = 440;   // Of noise, how bright it is.
    double endPitch = 0;  // Where the pitch has slid to at the end; 0 to stay.
    double volume = 0.5;
    double attack = 0.004;
    double decay = 0;       // In this time it fades to about a third; 0 for no fading.
    double release = 0.04;  // Comes after the length.
    double cutoff = 0;      // Softens what lies above it; 0 for none.
};

struct Score {
    std::vector<Tone> tones;
    // With a length, the sound is a seamless loop: what rings on past its end is heard at its start.
    double loopLength = 0;
    double echo = 0;  // How loud the first repeat is.
    double echoDelay = 0.25;
    double peak = 0.8;  // The whole is scaled to reach this.
};

// Mono samples from -1 to 1.
std::vector<float> Synthesise(const Score& score);

}  // namespace helvon
