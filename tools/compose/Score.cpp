/*
 * Reads score text as JSON and builds a Score whose cross-references have been checked. The order
 * of work matters: the scale comes before the phrases, whose degrees it resolves; patterns and
 * phrases come before the parts, which look them up by name; and the parts come before the form
 * that lists them. The helpers report a mistake by throwing, and parseScore turns the exception
 * into an error value, so a half-built Score does not leave it. readScore adds the file access and
 * puts the path before the message.
 */
#include "Score.h"

#include "ScoreError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

namespace compose {
namespace {

using nlohmann::json;

// Each character of `separators` splits on its own. Runs of separators, and those at either end,
// give no empty words, so "| 1/4  5/4 |" split on blanks and bars yields two words.
std::vector<std::string> splitWords(const std::string& text, const std::string& separators) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// "5/2" is degree 5 for two steps, "1'/4" the tonic an octave up, "7,b/1" a flat seventh below, "r/4" a rest.
MelodyNote parseMelodyNote(const std::string& token, const std::vector<int>& scale) {
    // Both sides of the first slash must hold text, so "/4" and "5/" are rejected here, and
    // pitch[0] below can be read without a further check.
    auto slash = token.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == token.size())
        throw ScoreError("melody note '" + token + "' is not degree/steps");
    MelodyNote note;
    // std::stoi throws its own exceptions for text that is no number or too large for an int; they
    // derive from std::exception, so parseScore reports them too.
    note.steps = std::stoi(token.substr(slash + 1));
    if (note.steps <= 0)
        throw ScoreError("melody note '" + token + "' has no length");
    std::string pitch = token.substr(0, slash);
    if (pitch == "r") {
        note.rest = true;
        return note;
    }
    // '1' becomes index 0 and '7' index 6. The range check must precede the lookup, which relies
    // on the scale having seven entries.
    int degree = pitch[0] - '1';
    if (degree < 0 || degree > 6)
        throw ScoreError("melody note '" + token + "' needs a degree 1-7");
    note.semitones = scale[static_cast<std::size_t>(degree)];
    // Marks add up in any order and may repeat. Where the seventh degree is 11 semitones, "7,b"
    // gives 11 - 12 - 1 = -2, and "7''" gives 11 + 24 = 35.
    for (std::size_t i = 1; i < pitch.size(); ++i) {
        switch (pitch[i]) {
        case '\'':
            note.semitones += 12;
            break;
        case ',':
            note.semitones -= 12;
            break;
        case '#':
            note.semitones += 1;
            break;
        case 'b':
            note.semitones -= 1;
            break;
        default:
            throw ScoreError("melody note '" + token + "' has a stray '" + pitch[i] + "'");
        }
    }
    return note;
}

// The name serves the error messages. The scale must be final by now, since notes are stored as
// semitones and the degrees are not kept.
Phrase parsePhrase(const std::string& name, const json& j, const std::vector<int>& scale) {
    Phrase phrase;
    for (const auto& token : splitWords(j.at("notes").get<std::string>(), " \t\n|"))
        phrase.notes.push_back(parseMelodyNote(token, scale));
    // A hyphen separates syllables just as a space does, so "hel-lo world" needs three sounding
    // notes.
    if (j.contains("words"))
        phrase.syllables = splitWords(j.at("words").get<std::string>(), " \t\n-");
    int steps = std::accumulate(phrase.notes.begin(), phrase.notes.end(), 0,
                                [](int sum, const MelodyNote& n) { return sum + n.steps; });
    // Without "bars" the length rounds up to whole bars: 17 steps give (17 + 15) / 16 = 2. A
    // written value may be larger, which leaves the rest of the phrase empty, but not smaller than
    // the notes need.
    phrase.bars = j.value("bars", (steps + 15) / 16);
    if (steps > phrase.bars * 16)
        throw ScoreError("phrase '" + name + "' is longer than its bars");
    if (j.contains("words")) {
        // Rests take no syllable, so they are left out before the two counts are compared.
        auto sounding = std::count_if(phrase.notes.begin(), phrase.notes.end(),
                                      [](const MelodyNote& n) { return !n.rest; });
        if (static_cast<std::size_t>(sounding) != phrase.syllables.size())
            throw ScoreError("phrase '" + name + "' has " + std::to_string(sounding) + " notes but " +
                             std::to_string(phrase.syllables.size()) + " syllables");
    }
    return phrase;
}

// A member that is an object, or an empty object when absent.
const json& table(const json& j, const char* key) {
    // The empty object is static because a reference to it is returned. In the other case the
    // reference points into `j`, which must outlive its use.
    static const json empty = json::object();
    return j.contains(key) ? j.at(key) : empty;
}

// Lengths of 16 or 32 pass, while 0 or 20 throw; the step count must divide evenly into bars.
void checkPattern(const std::string& what, const std::string& pattern) {
    if (pattern.empty() || pattern.size() % 16 != 0)
        throw ScoreError(what + " must be whole bars of 16 steps");
}

// Just "character" is required. Passing each field's present value as the fallback keeps the
// defaults in SingerVoice as the single place to change them.
SingerVoice parseSinger(const json& j) {
    SingerVoice voice;
    voice.character = j.at("character").get<std::string>();
    voice.timbre = j.value("timbre", voice.timbre);
    voice.octave = j.value("octave", voice.octave);
    voice.pan = j.value("pan", voice.pan);
    return voice;
}

// Needs the phrases and all pattern tables of `score` filled in already, because every name used
// by the part is looked up there.
Part parsePart(const std::string& name, const json& j, const Score& score) {
    Part part;
    part.name = name;
    part.drums = j.value("drums", "");
    part.fill = j.value("fill", "");
    part.bass = j.value("bass", "");
    part.keys = j.value("keys", "");
    part.sing = j.value("sing", std::vector<std::string>{});
    part.lead = j.value("lead", std::vector<std::string>{});
    part.intensity = j.value("intensity", part.intensity);
    if (part.intensity < 0.5 || part.intensity > 2.0)
        throw ScoreError("part '" + name + "' has an intensity outside 0.5-2");
    // Blanks and bar lines both end a bar, while commas divide one: "C,G | F" is two bars, the
    // first with two chords. Chords sharing a bar must therefore be written without a space
    // between them.
    for (const auto& bar : splitWords(j.at("chords").get<std::string>(), " \t\n|")) {
        std::vector<Chord> chords;
        for (const auto& symbol : splitWords(bar, ","))
            chords.push_back(parseChord(symbol));
        part.chords.push_back(chords);
    }
    if (part.chords.empty())
        throw ScoreError("part '" + name + "' has no chords");
    // A phrase listed twice counts twice, as it is sung twice.
    int sungBars = 0;
    for (const auto& phrase : part.sing) {
        if (!score.phrases.contains(phrase))
            throw ScoreError("part '" + name + "' sings unknown phrase '" + phrase + "'");
        // A phrase may lack words as long as just the lead plays it; a singer needs syllables.
        if (score.phrases.at(phrase).syllables.empty())
            throw ScoreError("part '" + name + "' sings phrase '" + phrase + "', which has no words");
        sungBars += score.phrases.at(phrase).bars;
    }
    for (const auto& phrase : part.lead)
        if (!score.phrases.contains(phrase))
            throw ScoreError("part '" + name + "' plays unknown phrase '" + phrase + "'");
    // Sung phrases can lengthen a part but not be cut by it: "bars" of 4 with two sung phrases of
    // 4 bars gives 8. Lead phrases do not count towards the length.
    part.bars = std::max(j.value("bars", 0), sungBars);
    if (part.bars == 0)
        throw ScoreError("part '" + name + "' has neither bars nor phrases");
    // The lambda is generic because drum patterns and the other patterns live in maps of different
    // types. An empty name passes, since it means silence.
    auto known = [&](const std::string& pattern, const auto& table, const char* kind) {
        if (!pattern.empty() && !table.contains(pattern))
            throw ScoreError("part '" + name + "' uses unknown " + kind + " pattern '" + pattern + "'");
    };
    known(part.drums, score.drums, "drums");
    // Fills have no table of their own; they are looked up among the drum patterns.
    known(part.fill, score.drums, "drums");
    known(part.bass, score.bass, "bass");
    known(part.keys, score.keys, "keys");
    return part;
}

// Fields read with at() are required and throw when absent; those read with value() fall back to a
// default.
Score parseJson(const json& j) {
    Score score;
    score.id = j.at("id").get<int>();
    score.name = j.at("name").get<std::string>();
    score.textName = j.at("textName").get<std::string>();
    score.bpm = j.at("bpm").get<int>();
    if (score.bpm < 40 || score.bpm > 240)
        throw ScoreError("bpm must lie within 40-240");
    score.key = pitchClass(j.at("key").get<std::string>());
    score.scale = scaleSteps(j.value("scale", "major"));
    score.swing = j.value("swing", 0.0);
    score.loop = j.value("loop", false);
    score.challenge = j.value("challenge", score.challenge);
    if (score.challenge < 0.5 || score.challenge > 1.5)
        throw ScoreError("challenge must lie within 0.5-1.5");
    if (j.contains("sound")) {
        const auto& s = j.at("sound");
        score.sound.kit = s.value("kit", score.sound.kit);
        score.sound.bass = s.value("bass", score.sound.bass);
        score.sound.keys = s.value("keys", score.sound.keys);
        score.sound.lead = s.value("lead", score.sound.lead);
        score.sound.leadOctave = s.value("leadOctave", score.sound.leadOctave);
        score.sound.crush = s.value("crush", score.sound.crush);
        static const std::set<std::string> kits{"acoustic", "rock", "electro", "brush", "chip"};
        if (!kits.contains(score.sound.kit))
            throw ScoreError("unknown drum kit '" + score.sound.kit + "'");
    }
    // A loop may omit "singers" altogether, whereas a song must describe both.
    if (!score.loop) {
        score.opponent = parseSinger(j.at("singers").at("opponent"));
        score.player = parseSinger(j.at("singers").at("player"));
    }
    for (const auto& [name, pattern] : table(j, "drums").items()) {
        for (const auto& [instrument, hits] : pattern.items()) {
            // The pattern is stored before it is checked; a failed check throws, and the whole
            // score is dropped with it.
            score.drums[name][instrument] = hits.get<std::string>();
            checkPattern("drums '" + name + "' " + instrument, score.drums[name][instrument]);
        }
    }
    for (const auto& [name, pattern] : table(j, "bass").items()) {
        score.bass[name] = pattern.get<std::string>();
        checkPattern("bass '" + name + "'", score.bass[name]);
    }
    for (const auto& [name, pattern] : table(j, "keys").items()) {
        score.keys[name] = pattern.get<std::string>();
        checkPattern("keys '" + name + "'", score.keys[name]);
    }
    for (const auto& [name, phrase] : table(j, "phrases").items())
        score.phrases[name] = parsePhrase(name, phrase, score.scale);
    for (const auto& [name, part] : j.at("parts").items())
        score.parts[name] = parsePart(name, part, score);
    // The form may name a part repeatedly, and each name must exist among the parts.
    score.form = j.at("form").get<std::vector<std::string>>();
    for (const auto& part : score.form)
        if (!score.parts.contains(part))
            throw ScoreError("form names unknown part '" + part + "'");
    return score;
}

} // namespace

platform::Result<Score> parseScore(const std::string& text) {
    try {
        return parseJson(json::parse(text));
    } catch (const std::exception& e) {
        // Catching std::exception covers ScoreError as well as errors of the JSON library, such as
        // a missing member or a wrong type.
        return platform::Error{e.what()};
    }
}

platform::Result<Score> readScore(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return platform::Error{path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    auto score = parseScore(text.str());
    // parseScore knows nothing of the file, so the path is added to its message here.
    if (!score)
        return platform::Error{path + ": " + score.error()};
    return score;
}

} // namespace compose
