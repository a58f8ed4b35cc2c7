/*
 * Works out how to sing a syllable from spelling rules alone. parseSyllable reduces the text to
 * lower-case letters and splits it around the first run of vowel letters, then three readers fill
 * in one shared Syllable. The vowel reader also gets the letters after the vowel, since they can
 * change its sound. "night" splits into n, i and ght, giving a murmur, A gliding to I, and a stop.
 */
#include "Syllable.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace compose {
namespace {

bool isVowelLetter(char c) {
    return std::string_view("aeiouy").find(c) != std::string_view::npos;
}

void readOnset(const std::string& onset, Syllable& s) {
    if (onset.empty())
        return;
    // Two-letter sounds are tested before single letters, otherwise "sh" would be taken for s, and
    // "th" and "ch" for plosives. Letters that match no branch, such as m or l, leave the class at
    // None and are heard through the murmur.
    if (onset.starts_with("sh") || onset.starts_with("ch") || onset[0] == 'j')
        s.onset = Onset::Hush;
    else if (onset.starts_with("th") || onset[0] == 'f' || onset[0] == 'v')
        s.onset = Onset::Soft;
    else if (onset[0] == 's' || onset[0] == 'z' || onset[0] == 'x' ||
             (onset[0] == 'c' && onset.size() > 1 && onset[1] == 'e'))
        s.onset = Onset::Sibilant;
    else if (onset[0] == 'h')
        s.onset = Onset::Breath;
    else if (std::string_view("pbtdkgqc").find(onset[0]) != std::string_view::npos) {
        s.onset = Onset::Plosive;
        static const std::map<char, double> bursts{{'p', 900},  {'b', 700},  {'t', 4200}, {'d', 3500},
                                                   {'k', 2200}, {'g', 1800}, {'q', 2200}, {'c', 2200}};
        // The map needs a key for each letter the branch above accepts, or at() throws.
        s.burstHz = bursts.at(onset[0]);
    }
    // The whole cluster is searched, so "pl" gets a murmur from its l as well as a burst from its
    // p.
    s.murmur = onset.find_first_of("mnlrwybdgvz") != std::string::npos;
    // "st", "sp", "sk": the stop after the hiss is heard as a short burst, not a second noise.
    if (s.onset == Onset::Sibilant && onset.size() > 1 &&
        std::string_view("ptk").find(onset[1]) != std::string_view::npos)
        s.burstHz = 3000;
}

void readNucleus(const std::string& nucleus, const std::string& rest, Syllable& s) {
    static const std::map<std::string, std::pair<Vowel, std::optional<Vowel>>> spellings{
        {"a", {Vowel::A, {}}},         {"e", {Vowel::E, {}}},        {"i", {Vowel::I, {}}},
        {"o", {Vowel::O, {}}},         {"u", {Vowel::Uh, {}}},       {"y", {Vowel::I, {}}},
        {"ee", {Vowel::I, {}}},        {"ea", {Vowel::I, {}}},       {"ie", {Vowel::I, {}}},
        {"ey", {Vowel::E, Vowel::I}},  {"oo", {Vowel::U, {}}},       {"ou", {Vowel::A, Vowel::U}},
        {"ai", {Vowel::E, Vowel::I}},  {"ay", {Vowel::E, Vowel::I}}, {"ei", {Vowel::E, Vowel::I}},
        {"oi", {Vowel::O, Vowel::I}},  {"oy", {Vowel::O, Vowel::I}}, {"au", {Vowel::O, {}}},
        {"oa", {Vowel::O, Vowel::U}},  {"ue", {Vowel::U, {}}},       {"ui", {Vowel::I, {}}},
        {"eye", {Vowel::A, Vowel::I}}, {"ia", {Vowel::I, Vowel::A}}};
    // A vowel run that is not in the table is sung as a plain Uh. The rules below then override
    // the table for single letters, and their order matters.
    auto it = spellings.find(nucleus);
    s.vowel = it != spellings.end() ? it->second.first : Vowel::Uh;
    s.glide = it != spellings.end() ? it->second.second : std::nullopt;
    // A lone i or y before "gh", or before one consonant and a silent e, or ending a word, is "eye".
    bool silentE = rest.size() == 2 && rest[1] == 'e' && !isVowelLetter(rest[0]);
    if ((nucleus == "i" && (rest.starts_with("gh") || silentE)) || (nucleus == "y" && rest.empty())) {
        s.vowel = Vowel::A;
        s.glide = Vowel::I;
    }
    // "name" leaves "me" after the vowel, which counts as a silent e, so it glides from E to I.
    if (nucleus == "a" && silentE) {
        s.vowel = Vowel::E;
        s.glide = Vowel::I;
    }
    // The vowel stays O and only gains a glide, as in "go", "oh" and "home".
    if (nucleus == "o" && (rest.empty() || rest == "h" || silentE))
        s.glide = Vowel::U;
    if (nucleus == "a" && (rest.starts_with("w") || rest.starts_with("ll")))
        s.vowel = Vowel::O;
    // Runs after the rule above so that "ow" ends up as A gliding to U, as in "now".
    if (nucleus == "o" && rest.starts_with("w"))
        s.glide = Vowel::U, s.vowel = Vowel::A;
    // Short a, as in "cat". The exclusions protect the earlier choices: "la", "ah" and "car" keep
    // the open A, "name" its glide, "saw" and "all" their O.
    if (nucleus == "a" && !rest.empty() && rest != "h" && !silentE && !rest.starts_with("r") &&
        !rest.starts_with("w") && !rest.starts_with("ll"))
        s.vowel = Vowel::Ae;
}

void readCoda(std::string rest, Syllable& s) {
    // Drops a silent e so that the consonant before it closes the syllable: "me" from "time"
    // becomes m.
    if (rest.ends_with("e") && rest.size() > 1)
        rest.pop_back();
    // A final h or w makes no closing sound of its own, so "oh" and "saw" end open, while "sh" is
    // judged by its s.
    while (!rest.empty() && (rest.back() == 'h' || rest.back() == 'w'))
        rest.pop_back();
    if (rest.empty())
        return;
    // Just the last letter decides, so "nds" closes as a sibilant. Letters in none of the groups,
    // such as f, leave the coda at None.
    char last = rest.back();
    if (std::string_view("szx").find(last) != std::string_view::npos)
        s.coda = Coda::Sibilant;
    else if (std::string_view("tdkpbgc").find(last) != std::string_view::npos)
        s.coda = Coda::Stop;
    else if (std::string_view("mnlr").find(last) != std::string_view::npos)
        s.coda = Coda::Nasal;
}

} // namespace

Syllable parseSyllable(const std::string& text) {
    std::string word;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Syllable s;
    // A leading y before a vowel ("you", "yeah") is a consonant glide, not the nucleus.
    std::size_t start = 0;
    // In "you" the y is skipped and becomes the onset; in "my" no vowel follows it, so it is the
    // nucleus.
    while (start < word.size() &&
           !(isVowelLetter(word[start]) &&
             !(word[start] == 'y' && start + 1 < word.size() && isVowelLetter(word[start + 1]))))
        ++start;
    // Without a vowel letter, as in "hmm" or an empty text, the result is a bare Uh and the
    // consonants are not read.
    if (start == word.size()) {
        s.vowel = Vowel::Uh;
        return s;
    }
    std::size_t end = start;
    while (end < word.size() && isVowelLetter(word[end]))
        ++end;
    std::string onset = word.substr(0, start);
    std::string nucleus = word.substr(start, end - start);
    std::string rest = word.substr(end);
    readOnset(onset, s);
    readNucleus(nucleus, rest, s);
    // Must come after readNucleus, which reads "ou" as A gliding to U; "you" needs a steady U.
    if (onset.ends_with("y") && nucleus == "ou")
        s.vowel = Vowel::U, s.glide.reset();
    readCoda(rest, s);
    return s;
}

} // namespace compose
