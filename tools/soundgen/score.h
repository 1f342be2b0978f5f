#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

/// How a voice sounds. Times are in seconds; docs/sound.md explains each setting.
struct Timbre {
    std::vector<double> harmonics{1};
    double gain = 1;
    double attack = 0.005;
    double decay = 0;
    double mellow = 0;
    double release = 0.05;
    double vibrato = 0;
    double slide = 0;
    double noise = 0;
};

/// One pitch (60 is middle C), with its start and length in beats.
struct Note {
    int pitch = 0;
    double start = 0;
    double length = 0;
};

/// An instrument and all that it plays.
struct Voice {
    std::string name;
    Timbre timbre;
    std::vector<Note> notes;
    double step = 1;   ///< The length of a note that states none.
    double beats = 0;  ///< Where the last note or rest ends.
};

/// A sound effect or a piece of music.
struct Score {
    double tempo = 60;
    double barBeats = 4;
    double loopBeats = 0;  ///< Zero for a sound that plays once.
    double transpose = 0;
    double reverb = 0;
    double peak = 0.5;
    std::vector<Voice> voices;

    double Seconds(double beats) const { return beats * 60 / tempo; }
};

/// A fault in a score's text.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message) : std::runtime_error(message), _line(line) {}

    int Line() const { return _line; }

private:
    int _line;
};

/// Reads a score, with short voices repeated to fill the loop. Throws ScoreError at the first fault.
Score ParseScore(std::istream& text);

}  // namespace soundgen
