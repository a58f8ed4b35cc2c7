#pragma once
// How the chart records map to JSON, member by member, and how a note entry
// is read and written. Only the readers and writers of charts include this;
// the record headers stay free of the JSON library.
#include "chart/BattleChart.h"
#include "chart/NoteEntry.h"
#include "chart/SwagSong.h"
#include "chart/Version4Chart.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonStream.h"

#include <string>

// A note entry is an array whose first three elements are numbers within the
// bounds of NoteEntry.h; anything else fails the read, naming the entry.
template <> struct platform::JsonField<NoteEntry> {
    static platform::Status read(const platform::Json& value, NoteEntry& out, std::string& path);
    static platform::Json write(const NoteEntry& entry);
};

// The same entries read straight from the text; false leaves the entry to the reader above.
template <> struct platform::JsonStreamField<NoteEntry> {
    static bool read(platform::JsonCursor& in, NoteEntry& out);
};

template <class Fields> void describe(Fields& f, NoteBattle& r) {
    f("lengthInSteps", r.lengthInSteps);
    f("bpm", r.bpm);
    f("changeBPM", r.changeBPM);
    f("mustHitSection", r.mustHitSection);
    f("sectionNotes", r.sectionNotes);
    f("typeOfSection", r.typeOfSection);
}

template <class Fields> void describe(Fields& f, SongBattle& r) {
    f("song", r.song);
    f("notes", r.notes);
    f("bpm", r.bpm);
    f("sections", r.sections);
    f("needsVoices", r.needsVoices);
    f("player1", r.player1);
    f("player2", r.player2);
    f("sectionLengths", r.sectionLengths);
    f("speed", r.speed);
    f("validScore", r.validScore);
}

template <class Fields> void describe(Fields& f, RootBattle& r) {
    f("song", r.song);
    f("bpm", r.bpm);
    f("sections", r.sections);
    f("notes", r.notes);
}

template <class Fields> void describe(Fields& f, SwagSection& r) {
    f("sectionNotes", r.sectionNotes);
    f("lengthInSteps", r.lengthInSteps);
    f("typeOfSection", r.typeOfSection);
    f("mustHitSection", r.mustHitSection);
    f("bpm", r.bpm);
    f("changeBPM", r.changeBPM);
    f("altAnim", r.altAnim);
}

template <class Fields> void describe(Fields& f, SwagSong& r) {
    f("song", r.song);
    f("notes", r.notes);
    f("bpm", r.bpm);
    f("needsVoices", r.needsVoices);
    f("speed", r.speed);
    f("player1", r.player1);
    f("player2", r.player2);
    f("validScore", r.validScore);
}

namespace Version4 {

template <class Fields> void describe(Fields& f, Note& r) {
    f("lengthInSteps", r.lengthInSteps);
    f("sectionNotes", r.sectionNotes);
    f("mustHitSection", r.mustHitSection);
    f("typeOfSection", r.typeOfSection);
    f("altAnim", r.altAnim);
    f("changeBPM", r.changeBPM);
    f("bpm", r.bpm);
}

template <class Fields> void describe(Fields& f, Song& r) {
    f("player1", r.player1);
    f("player2", r.player2);
    f("notes", r.notes);
    f("song", r.song);
    f("stage", r.stage);
    f("needsVoices", r.needsVoices);
    f("validScore", r.validScore);
    f("speed", r.speed);
    f("bpm", r.bpm);
}

template <class Fields> void describe(Fields& f, Root& r) {
    f("song", r.song);
}

} // namespace Version4
