/*
 * Unrolls the score's form into one timeline counted in sixteenth steps, 16 to a bar. For each
 * part the bars and chords are appended first, so the sung phrases can then mark the bars they
 * cover; the lead is laid over the same bars last.
 */
#include "Arrangement.h"

namespace compose {
namespace {

// Key 0 in octave 4 gives 60, middle C; key 9 gives 69.
int tonicMidi(int key, int octave) {
    return 12 * (octave + 1) + key;
}

} // namespace

Arrangement arrange(const Score& score) {
    Arrangement song;
    song.score = &score;
    song.grid = BeatGrid{score.bpm, score.swing};
    int phraseNumber = 0;
    for (const auto& name : score.form) {
        const Part& part = score.parts.at(name);
        // Must be read before the part's bars are appended, since totalSteps counts them.
        int partStart = song.totalSteps();
        for (int b = 0; b < part.bars; ++b) {
            song.bars.push_back(Bar{&part, b, std::nullopt});
            const auto& barChords = part.chords[static_cast<std::size_t>(b) % part.chords.size()];
            // The chords share the bar evenly: two chords get 8 steps each.
            int each = 16 / static_cast<int>(barChords.size());
            for (std::size_t c = 0; c < barChords.size(); ++c)
                song.chords.push_back(
                    ChordSpan{partStart + b * 16 + static_cast<int>(c) * each, each, barChords[c]});
        }
        int step = partStart;
        for (std::size_t p = 0; p < part.sing.size(); ++p, ++phraseNumber) {
            const Phrase& phrase = score.phrases.at(part.sing[p]);
            // The count restarts with each part, so the opponent opens every part that is sung.
            Singer singer = (p % 2 == 0) ? Singer::Opponent : Singer::Player;
            const SingerVoice& voice = singer == Singer::Opponent ? score.opponent : score.player;
            int phraseEnd = step + phrase.bars * 16;
            for (int b = step / 16; b < phraseEnd / 16; ++b)
                song.bars[static_cast<std::size_t>(b)].singer = singer;
            std::size_t syllable = 0;
            int at = step;
            for (const auto& note : phrase.notes) {
                // A rest takes time but no syllable, so a phrase needs one syllable for each note
                // that is not a rest.
                if (!note.rest)
                    song.sung.push_back(SungNote{singer, at, note.steps,
                                                 tonicMidi(score.key, voice.octave) + note.semitones,
                                                 phrase.syllables[syllable++], phraseNumber, phraseEnd});
                at += note.steps;
            }
            step = phraseEnd;
        }
        step = partStart;
        for (const auto& name : part.lead) {
            const Phrase& phrase = score.phrases.at(name);
            int at = step;
            for (const auto& note : phrase.notes) {
                // Drops lead notes that would start after the part's last bar.
                if (!note.rest && at < partStart + part.bars * 16)
                    song.lead.push_back(LeadNote{
                        at, note.steps, tonicMidi(score.key, score.sound.leadOctave) + note.semitones});
                at += note.steps;
            }
            step += phrase.bars * 16;
        }
    }
    return song;
}

} // namespace compose
