/*
 * Parses a score line by line into a `Score`, checking names, ranges and bar lengths on the way. A
 * line declares a voice, adds notes to one declared earlier, or changes a setting of the whole
 * score; each voice's `beats` is the cursor at which its next note starts. Once the text ends,
 * voices are repeated to fill the loop and their playing time is checked. Faults go through
 * `Fail`, which throws with the number in `_line`.
 */
#include "soundgen/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <string_view>

namespace soundgen {
namespace {

constexpr double MaxSeconds = 600;
constexpr double ShortestNote = 0.01;
constexpr double LongestNote = 64;
// Lets rounded lengths add up: twelve notes of 0.3333 make 3.9996 beats, which still counts as a
// bar of 4.
constexpr double BeatTolerance = 0.001;

template <typename Owner>
struct Setting {
    std::string_view name;
    double Owner::*field;
    double min;
    double max;
};

// The lower bounds also protect later arithmetic: neither the tempo, which `Seconds` divides by,
// nor the bar length can be zero. A loop of 0 cannot be written; a sound that plays once leaves
// the setting out.
constexpr Setting<Score> ScoreSettings[] = {
    {"tempo", &Score::tempo, 20, 1200},        {"bar", &Score::barBeats, 1, 32}, {"loop", &Score::loopBeats, 1, 4096},
    {"transpose", &Score::transpose, -24, 24}, {"reverb", &Score::reverb, 0, 1}, {"peak", &Score::peak, 0.01, 1},
};

// "step" and "harmonics" are missing because neither is a single number in `Timbre`; `ReadVoice`
// handles them before it looks here.
constexpr Setting<Timbre> TimbreSettings[] = {
    {"gain", &Timbre::gain, 0.001, 10}, {"attack", &Timbre::attack, 0.001, 10},   {"decay", &Timbre::decay, 0, 60},
    {"mellow", &Timbre::mellow, 0, 60}, {"release", &Timbre::release, 0.001, 10}, {"vibrato", &Timbre::vibrato, 0, 2},
    {"slide", &Timbre::slide, -48, 48}, {"noise", &Timbre::noise, 0, 1},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one empty piece and keeps empty ones, so "C4++E4" gives three and the middle one
    // is refused as a note.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Only a '#' that starts a word opens a comment: inside one it is a sharp.
    for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
    return words;
}

bool IsMultiple(double value, double unit) {
    // remainder measures to the nearest multiple, so a value just below one passes as well: 3.9996
    // against 4 gives -0.0004.
    return std::abs(std::remainder(value, unit)) < BeatTolerance;
}

class Parser {
public:
    Score Parse(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            ++_line;
            ReadLine(Words(line));
        }
        if (_score.voices.empty()) Fail("the score has no voices");
        // Waits for the end of the text because the tempo and the loop may be set after the notes.
        for (Voice& voice : _score.voices) {
            // Points `Fail` at the last line that declared or extended this voice, not at the end
            // of the text.
            _line = _lastLineOf[voice.name];
            if (voice.notes.empty()) Fail("voice '" + voice.name + "' has no notes");
            if (_score.loopBeats > 0) FillLoop(voice);
            if (_score.Seconds(voice.beats) > MaxSeconds) Fail("voice '" + voice.name + "' plays for too long");
        }
        return _score;
    }

private:
    using Arguments = std::span<const std::string>;

    [[noreturn]] void Fail(const std::string& message) const { throw ScoreError(std::max(_line, 1), message); }

    void ReadLine(Arguments words) {
        if (words.empty()) return;
        const std::string& head = words.front();
        // The order of these tests matters: "voice lead" also has two words and would otherwise be
        // read as a setting.
        if (head.back() == ':') {
            ReadNotes(head.substr(0, head.size() - 1), words.subspan(1));
        } else if (head == "voice") {
            ReadVoice(words.subspan(1));
        } else if (words.size() == 2) {
            Apply(ScoreSettings, _score, head, words[1]);
        } else {
            Fail("expected 'SETTING VALUE', 'voice NAME ...' or 'NAME: NOTES'");
        }
    }

    void ReadVoice(Arguments words) {
        if (words.empty()) Fail("a voice needs a name");
        Voice voice;
        voice.name = words.front();
        // The entry marks the name as taken, and gives a voice that never gets notes a line to be
        // reported at.
        if (!_lastLineOf.emplace(voice.name, _line).second) Fail("voice '" + voice.name + "' is declared twice");
        for (const std::string& word : words.subspan(1)) {
            const auto pair = Split(word, '=');
            if (pair.size() != 2) Fail("expected SETTING=VALUE, not '" + word + "'");
            if (pair[0] == "step") {
                voice.step = Number(pair[1], ShortestNote, LongestNote);
            } else if (pair[0] == "harmonics") {
                // Drops the default single harmonic, so the list given is the whole list.
                voice.timbre.harmonics.clear();
                for (const auto& level : Split(pair[1], ',')) voice.timbre.harmonics.push_back(Number(level, 0, 1));
            } else {
                Apply(TimbreSettings, voice.timbre, pair[0], pair[1]);
            }
        }
        _score.voices.push_back(voice);
    }

    void ReadNotes(const std::string& name, Arguments words) {
        const auto voice = std::ranges::find(_score.voices, name, &Voice::name);
        if (voice == _score.voices.end()) Fail("unknown voice '" + name + "'");
        _lastLineOf[name] = _line;
        // A "|" adds nothing; it checks the beats since the voice began against the bar length set
        // so far. With bars of 4, it passes at 8 beats and fails at 7.5. Several lines for one
        // voice run on from each other, so "bar" must come before the notes it governs.
        for (const std::string& word : words) {
            if (word != "|") {
                ReadChord(*voice, word);
            } else if (!IsMultiple(voice->beats, _score.barBeats)) {
                Fail("a bar of '" + name + "' is too short or too long");
            }
        }
    }

    // At beat 4, "C4+E4:2" adds two notes that both start at 4 and last 2, and moves the voice to
    // beat 6. "-:2" moves it just as far without a note.
    void ReadChord(Voice& voice, const std::string& word) const {
        const auto colon = word.find(':');
        const auto pitches = word.substr(0, colon);
        const double length =
            colon == std::string::npos ? voice.step : Number(word.substr(colon + 1), ShortestNote, LongestNote);
        if (pitches != "-") {
            for (const auto& pitch : Split(pitches, '+')) voice.notes.push_back({Pitch(pitch), voice.beats, length});
        }
        voice.beats += length;
    }

    void FillLoop(Voice& voice) const {
        // The voice has notes by now, so its length is above zero. One longer than the loop fails
        // here too.
        if (!IsMultiple(_score.loopBeats, voice.beats)) Fail("voice '" + voice.name + "' does not divide the loop");
        // A copy, because adding to the notes while walking through them would invalidate the
        // iteration. A voice of 4 beats in a loop of 16 gets three more rounds, shifted by 4, 8
        // and 12.
        const std::vector<Note> pattern = voice.notes;
        const long rounds = std::lround(_score.loopBeats / voice.beats);
        for (long round = 1; round < rounds; ++round) {
            for (Note note : pattern) {
                note.start += static_cast<double>(round) * voice.beats;
                voice.notes.push_back(note);
            }
        }
        // Set last, since the shifts need the pattern's own length. It also replaces a rounded sum
        // with the exact loop length.
        voice.beats = _score.loopBeats;
    }

    template <typename Table, typename Owner>
    void Apply(const Table& settings, Owner& owner, std::string_view name, const std::string& value) const {
        const auto setting = std::ranges::find(settings, name, &Setting<Owner>::name);
        if (setting == std::end(settings)) Fail("unknown setting '" + std::string(name) + "'");
        owner.*(setting->field) = Number(value, setting->min, setting->max);
    }

    double Number(const std::string& text, double min, double max) const {
        double value = 0;
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        // The whole text must be used up, so "4x" fails. NaN fails as well, because its
        // comparisons are false.
        if (result.ec == std::errc() && result.ptr == end && value >= min && value <= max) return value;
        std::ostringstream message;
        message << "expected a number from " << min << " to " << max << ", not '" << text << "'";
        Fail(message.str());
    }

    int Pitch(const std::string& text) const {
        // A letter's index is its semitone above C, with spaces standing for the altered notes: E
        // is 4, F is 5 and B is 11.
        constexpr std::string_view Letters = "C D EF G A B";
        const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
        // The length is tested first, so an empty text never reaches front or back.
        const auto semitone = text.size() == 2 || altered ? Letters.find(text.front()) : std::string_view::npos;
        if (semitone == std::string_view::npos || text.back() < '0' || text.back() > '8') {
            Fail("'" + text + "' is not a note");
        }
        // C4 gives 12 * 5 + 0 = 60 and A4 gives 69; F#3 becomes 53 + 1 = 54.
        const int natural = 12 * (text.back() - '0' + 1) + static_cast<int>(semitone);
        if (!altered) return natural;
        return text[1] == '#' ? natural + 1 : natural - 1;
    }

    Score _score;
    std::map<std::string, int> _lastLineOf;
    int _line = 0;
};

}  // namespace

Score ParseScore(std::istream& text) {
    // A parser keeps its score and line count, so each text needs a new one.
    return Parser().Parse(text);
}

}  // namespace soundgen
