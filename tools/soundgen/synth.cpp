#include "soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace soundgen {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoHertz = 5;
constexpr double VibratoOnsetSeconds = 0.5;
constexpr double ReverbTailSeconds = 3;
constexpr double Inaudible = 0.0005;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

/// What is left after `time` of something that halves every `halfLife`; zero means that it never fades.
double Fade(double time, double halfLife) {
    return halfLife > 0 ? std::exp2(-time / halfLife) : 1;
}

double Envelope(const Timbre& timbre, double time, double held) {
    const double rise = time < timbre.attack ? time / timbre.attack : 1;
    const double fall = time > held ? 1 - (time - held) / timbre.release : 1;
    return rise * fall * fall * Fade(time, timbre.decay);
}

double Tone(const Timbre& timbre, double phase, double hertz, double time) {
    const double brightness = Fade(time, timbre.mellow);
    double sum = 0;
    double multiple = 1;
    double weight = 1;
    for (double level : timbre.harmonics) {
        if (multiple * hertz >= SampleRate / 2.0) break;  // It would fold back as a false pitch.
        sum += level * weight * std::sin(multiple * phase);
        weight *= brightness;
        ++multiple;
    }
    return sum;
}

/// Noise in a band around a pitch: breath, wind, a drum's skin. One filter alone leaves a hiss far above the band
/// that grates when it is heard a thousand times, so the noise passes through two.
class BandNoise {
public:
    double Next(double hertz) {
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        const double rate = std::min(Turn * hertz / SampleRate, 1.0);  // The filter is unstable much above 1.
        return _second.Next(_first.Next(white, rate), rate) / std::sqrt(rate);
    }

private:
    struct Filter {
        double Next(double input, double rate) {
            low += rate * band;
            band += rate * (input - low - Damping * band);
            return band;
        }

        static constexpr double Damping = 0.7;
        double low = 0;
        double band = 0;
    };

    std::minstd_rand _random;
    Filter _first;
    Filter _second;
};

Samples RenderNote(const Timbre& timbre, double pitch, double held) {
    Samples samples(SampleCount(held + timbre.release));
    BandNoise noise;
    double phase = 0;
    double time = 0;
    for (double& sample : samples) {
        const double vibrato = timbre.vibrato * std::min(time / VibratoOnsetSeconds, 1.0);
        const double bend = timbre.slide * std::min(time / held, 1.0) + vibrato * std::sin(Turn * VibratoHertz * time);
        const double hertz = 440 * std::exp2((pitch + bend - 69) / 12);
        sample = Tone(timbre, phase, hertz, time);
        if (timbre.noise > 0) sample = std::lerp(sample, noise.Next(hertz), timbre.noise);
        sample *= timbre.gain * Envelope(timbre, time, held);
        phase += Turn * hertz / SampleRate;
        time += 1.0 / SampleRate;
    }
    return samples;
}

void MixVoice(const Score& score, const Voice& voice, Samples& mix) {
    std::map<std::pair<int, double>, Samples> rendered;  // Music repeats itself, so most notes are made only once.
    for (const Note& note : voice.notes) {
        Samples& samples = rendered[{note.pitch, note.length}];
        if (samples.empty())
            samples = RenderNote(voice.timbre, note.pitch + score.transpose, score.Seconds(note.length));
        const std::size_t start = SampleCount(score.Seconds(note.start));
        const std::size_t count = samples.size();
        mix.resize(std::max(mix.size(), start + count));
        for (std::size_t i = 0; i < count; ++i) mix[start + i] += samples[i];
    }
}

/// A soft hall: muffled echoes whose delays share no factor, so that they never line up into a flutter.
void AddReverb(Samples& mix, double amount) {
    constexpr std::size_t Delays[] = {887, 1153, 1493, 1867, 2311};
    constexpr double HalfLifeSeconds = 0.18;
    mix.resize(mix.size() + SampleCount(ReverbTailSeconds));
    const Samples dry = mix;
    const std::size_t count = mix.size();
    for (std::size_t delay : Delays) {
        const double feedback = Fade(static_cast<double>(delay) / SampleRate, HalfLifeSeconds);
        Samples line(delay);
        double muffled = 0;
        for (std::size_t i = 0; i < count; ++i) {
            double& echo = line[i % delay];
            muffled += 0.6 * (echo - muffled);
            echo = dry[i] + feedback * muffled;
            mix[i] += 0.25 * amount * muffled;
        }
    }
}

void WrapAround(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(Samples& mix, double peak) {
    double loudest = Inaudible;
    for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (double& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples Render(const Score& score) {
    const bool loops = score.loopBeats > 0;
    Samples mix;
    for (const Voice& voice : score.voices) MixVoice(score, voice, mix);
    if (score.reverb > 0) AddReverb(mix, score.reverb);
    if (loops) WrapAround(mix, SampleCount(score.Seconds(score.loopBeats)));
    Normalise(mix, score.peak);
    while (!loops && mix.size() > 1 && std::abs(mix.back()) < Inaudible) mix.pop_back();
    return mix;
}

}  // namespace soundgen
