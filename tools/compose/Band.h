#pragma once
// The pitched band parts of a song: bass line, chord comping and the lead instrument.
#include "Arrangement.h"
#include "Performer.h"

namespace compose {

// Plays the bass patterns over the chords ('1' root, '3' third, '5' fifth, '7' seventh, '8' octave,
// '-' hold, '.' rest).
void playBass(const Arrangement& song, Performer& out);

// Plays the keys patterns: 'x'/'X' strike the chord, 'a' the next chord tone of an arpeggio,
// '-' hold, '.' rest.
void playKeys(const Arrangement& song, Performer& out);

// Plays the lead instrument's phrases.
void playLead(const Arrangement& song, Performer& out);

} // namespace compose
