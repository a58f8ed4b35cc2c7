#pragma once
// Where the song in play stands: its clock, its length and whether the lanes
// take input yet.
#include <string>

#include "state/ID_MUSIC.h"

struct SongProgress {
    // Seconds of the tracks' fade in and out.
    static constexpr float TRACK_FADE_SECONDS = 0.25f;
    // The end-of-song decision comes this many seconds before the music ends.
    static constexpr float END_CHECK_SECONDS = 1.0f;
    // Countdown seconds at playback speed 1.
    static constexpr float COUNTDOWN_SECONDS = 3.0f;

    ID_MUSIC idCur{};
    // Length of the music, seconds.
    float timeMax = 0.0f;
    // Music position while playing; the pre-roll's own clock before.
    float timCur = 0.0f;
    // Lane input is live.
    bool isStart = false;
    // The app lost focus or was suspended; the song goes on regardless.
    bool isPaused = false;
    bool isReborn = false;
    bool generatedMusic = false;
};

// Seconds as "{0:D2}:{1:D2}", minutes and seconds.
std::string formatClock(float seconds);
