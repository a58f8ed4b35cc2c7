/*
 * Drives one analysis run from the scene's callbacks: start rewinds the note cursor and plays the
 * song, update mirrors the playing position on the marker, label and bar, and Finish turns the
 * recorded bands into assets and a summary. Once finished_ is set, update returns early. The
 * summary and the full bar therefore stay on screen.
 */
#include "analysis/AnalysisDirector.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

void AnalysisDirector::start() {
    cursor_.Reset(storedNotes ? static_cast<int>(storedNotes->notes.size()) : 0);
    if (platform::AudioSource* music = song.get())
        music->play();
}

void AnalysisDirector::update() {
    const platform::AudioSource* music = song.get();
    if (!music || finished_)
        return;
    if (NoteVisualizer* shown = marker.get(); shown && storedNotes)
        shown->Show(cursor_.ExistsNote(storedNotes->notes, music->time()));
    // The length is the divisor below, so a zero would spoil the share.
    if (!music->clip || music->clip->length() <= 0.0f)
        return;
    const float share = music->time() / music->clip->length();
    if (platform::Text* label = status.get()) {
        // Rounded down: 179 s of 180 s reads 99%, not 100%.
        const int percent = static_cast<int>(std::floor(100.0f * share));
        label->text = "Recording the bands of " + songName + ": " + std::to_string(percent) + "%";
    }
    if (platform::Slider* bar = progress.get())
        bar->setValue(share);
}

void AnalysisDirector::Finish(SO_Bands& bands) {
    if (finished_)
        return;
    // Set before the work, so a repeated call, even from onFinished, cannot derive or save twice.
    finished_ = true;
    // The recorder keeps its asset; the later stages work on a copy of it.
    const AnalysisAssets assets =
        OfflineAnalysis::Derive(std::make_shared<SO_Bands>(bands), songName, settings);
    const platform::Status saved =
        files ? files->SaveAll(*assets.bands, *assets.peaks, *assets.notes) : platform::Status();
    // The first band's length gives the frame count, or 0 without bands.
    std::string summary = std::to_string(assets.bands->bands.empty() ? 0 : assets.bands->bands[0].length()) +
                          " frames, " + std::to_string(assets.peaks->GetTotalPeaks()) + " peaks, " +
                          std::to_string(assets.notes->notes.size()) + " notes at " +
                          std::to_string(assets.notes->bpm) + " bpm";
    if (!saved) {
        platform::Log::problem("analysis of " + songName + " not saved: " + saved.error());
        summary += "\nNOT SAVED: " + saved.error();
    } else if (files) {
        summary += "\nsaved in " + files->folder();
    }
    if (platform::Text* label = status.get())
        label->text = songName + ": " + summary;
    if (platform::Slider* bar = progress.get())
        bar->setValue(1.0f);
    // Comes last, so the listener finds the label and bar already final.
    if (onFinished)
        onFinished();
}
