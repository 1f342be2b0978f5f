/*
 * Turns a text score into a WAV file in one pass: parse, render, check, encode, write. `Generate`
 * prints all the faults found in the sound before it gives up, and returns 1 for a failure at any
 * of its steps; wrong arguments give 2.
 */
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "soundgen/check.h"
#include "soundgen/score.h"
#include "soundgen/synth.h"
#include "soundgen/wav.h"

namespace {

constexpr const char* Usage = "usage: soundgen SCORE OUT.wav\n";

int Generate(const std::string& scorePath, const std::string& wavPath) {
    std::ifstream text(scorePath);
    if (!text) {
        std::cerr << scorePath << ": cannot be read\n";
        return 1;
    }
    soundgen::Samples samples;
    try {
        const soundgen::Score score = soundgen::ParseScore(text);
        samples = soundgen::Render(score);
        const std::vector<std::string> faults = soundgen::FindFaults(samples, score.loopBeats > 0);
        for (const std::string& fault : faults) std::cerr << scorePath << ": " << fault << '\n';
        if (!faults.empty()) return 1;
    } catch (const soundgen::ScoreError& error) {
        std::cerr << scorePath << ':' << error.Line() << ": " << error.what() << '\n';
        return 1;
    }
    const std::string wav = soundgen::EncodeWav(samples);
    // Opened only now, so a score that fails leaves an earlier file as it was. Binary mode keeps
    // Windows from altering bytes that equal a newline.
    std::ofstream out(wavPath, std::ios::binary);
    // Flushing before the test brings out write errors, such as a full disk, that the destructor
    // would swallow.
    if (!(out << wav << std::flush)) {
        std::cerr << wavPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout
            << Usage
            << "Turns a text score (see docs/sound.md) into a WAV file, and fails on a sound that clips or clicks.\n";
        return 0;
    }
    if (arguments.size() != 2) {
        std::cerr << Usage;
        return 2;
    }
    return Generate(arguments[0], arguments[1]);
}
