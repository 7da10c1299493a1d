/*
 * Renders a score of plain tones into one buffer of mono samples. The length is settled first;
 * then each tone is added with its own oscillator, slide, filter and envelope, then the echoes,
 * and last the whole is scaled, so that the echoes count towards the peak. Positions past the end
 * of the buffer wrap round to its start, which closes loops and needs a buffer that is not empty.
 */
#include "tools/pack/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSound = 300;
constexpr int kEchoes = 3;

// At 32000 samples a second, 0.1 seconds come to 3200 samples. The limit also bounds the buffer,
// at 9,600,000 samples.
size_t Samples(double seconds) {
    if (seconds < 0 || seconds > kLongestSound) throw Error("a time must lie between 0 and {} seconds", kLongestSound);
    return static_cast<size_t>(std::lround(seconds * kSynthesiserRate));
}

class Oscillator {
public:
    double Next(Tone::Wave wave, double pitch) {
        phase_ += pitch / kSynthesiserRate;
        // The noise takes a new value once a turn and holds it in between, so the pitch sets its
        // brightness: at 440 a value lasts about 73 samples.
        if (phase_ >= 1) {
            phase_ -= std::floor(phase_);
            noise_ = noise_ * 1664525U + 1013904223U;
        }
        switch (wave) {
            case Tone::Wave::Sine: return std::sin(kTurn * phase_);
            case Tone::Wave::Triangle: return 4 * std::abs(phase_ - 0.5) - 1;
            case Tone::Wave::Square: return phase_ < 0.5 ? 1 : -1;
            case Tone::Wave::Saw: return 2 * phase_ - 1;
            case Tone::Wave::Noise: return noise_ / 2147483648.0 - 1;
        }
        return 0;
    }

private:
    double phase_ = 0;
    uint32_t noise_ = 0x9E3779B9;
};

// Adds the tone to the mix, going on at its start when it runs past its end.
void Mix(const Tone& tone, std::vector<float>& mix) {
    if (tone.pitch <= 0 || tone.length <= 0) throw Error("a tone needs a pitch and a length");
    const size_t first = Samples(tone.start);
    const size_t count = Samples(tone.length + tone.release);
    // The factor for one sample, so that the pitch arrives just as the length ends: from 440 to
    // 220 in 0.1 seconds takes 3200 steps, each by 0.5 to the power of 1/3200.
    const double slide =
        tone.endPitch > 0 ? std::pow(tone.endPitch / tone.pitch, 1 / (tone.length * kSynthesiserRate)) : 1;
    const double fade = tone.decay > 0 ? std::exp(-1 / (tone.decay * kSynthesiserRate)) : 1;
    // How far the filter moves towards each new value: about 0.18 for a cutoff of 1000, while 1
    // lets the wave through unchanged.
    const double follow = tone.cutoff > 0 ? 1 - std::exp(-kTurn * tone.cutoff / kSynthesiserRate) : 1;

    Oscillator oscillator;
    double pitch = tone.pitch;
    double level = tone.volume;
    double filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSynthesiserRate;
        // Neither division meets a zero: without an attack no time lies below it, and without a
        // release the samples end before the time passes the length.
        const double rise = time < tone.attack ? time / tone.attack : 1;
        const double fall = time > tone.length ? 1 - (time - tone.length) / tone.release : 1;
        filtered += follow * (oscillator.Next(tone.wave, pitch) - filtered);
        mix[(first + i) % mix.size()] += static_cast<float>(filtered * level * rise * fall);
        level *= fade;
        if (time < tone.length) pitch *= slide;
    }
}

void AddEchoes(const Score& score, std::vector<float>& mix) {
    // The repeats are taken from a copy, or they would be repeated themselves. An echo of 0.5
    // gives gains of 0.5, 0.25 and 0.125.
    const std::vector<float> dry = mix;
    for (int echo = 1; echo <= kEchoes; ++echo) {
        const size_t delay = Samples(echo * score.echoDelay);
        const auto gain = static_cast<float>(std::pow(score.echo, echo));
        for (size_t i = 0; i < dry.size(); ++i) mix[(i + delay) % mix.size()] += dry[i] * gain;
    }
}

double LengthOf(const Score& score) {
    if (score.loopLength > 0) return score.loopLength;
    double end = 0;
    for (const Tone& tone : score.tones) end = std::max(end, tone.start + tone.length + tone.release);
    // Leaves room for the last repeat to ring out: 0.75 seconds more with a delay of 0.25.
    return end + (score.echo > 0 ? kEchoes * score.echoDelay : 0);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    std::vector<float> mix(Samples(LengthOf(score)));
    if (mix.empty()) throw Error("the sound has no length");
    for (const Tone& tone : score.tones) Mix(tone, mix);
    if (score.echo > 0) AddEchoes(score, mix);

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Silence has nothing to scale and would divide by zero.
    if (loudest == 0) return mix;
    for (float& sample : mix) sample *= static_cast<float>(std::min(score.peak, 1.0)) / loudest;
    return mix;
}

REFLECT(Tone::Wave) {
    // The names are matched by position alone, so they keep the order of the enumerators.
    type.values({"sine", "triangle", "square", "saw", "noise"});
}

REFLECT(Tone) {
    type.field("wave", &Tone::wave, Content)
        .field("start", &Tone::start, Content)
        .field("length", &Tone::length, Content)
        .field("pitch", &Tone::pitch, Content)
        .field("endPitch", &Tone::endPitch, Content)
        .field("volume", &Tone::volume, Content)
        .field("attack", &Tone::attack, Content)
        .field("decay", &Tone::decay, Content)
        .field("release", &Tone::release, Content)
        .field("cutoff", &Tone::cutoff, Content);
}

REFLECT(Score) {
    type.field("tones", &Score::tones, Content)
        .field("loopLength", &Score::loopLength, Content)
        .field("echo", &Score::echo, Content)
        .field("echoDelay", &Score::echoDelay, Content)
        .field("peak", &Score::peak, Content);
}

}  // namespace helvon
