#include <fstream>
#include <iostream>
#include <string>
#include <vector>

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
    std::string wav;
    try {
        wav = soundgen::EncodeWav(soundgen::Render(soundgen::ParseScore(text)));
    } catch (const soundgen::ScoreError& error) {
        std::cerr << scorePath << ':' << error.Line() << ": " << error.what() << '\n';
        return 1;
    }
    std::ofstream out(wavPath, std::ios::binary);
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
        std::cout << Usage << "Turns a text score (see docs/sound.md) into a WAV file.\n";
        return 0;
    }
    if (arguments.size() != 2) {
        std::cerr << Usage;
        return 2;
    }
    return Generate(arguments[0], arguments[1]);
}
