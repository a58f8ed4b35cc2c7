#pragma once
// The game's fixed strings: receptor tags, scene names and preference keys.
#include <string>

struct ObjectTag {
    // Tags of the receptors' trigger boxes, lanes 0 to 3.
    static constexpr const char* tag_Left = "Arrow_Left";
    static constexpr const char* tag_Down = "Arrow_Down";
    static constexpr const char* tag_Up = "Arrow_Up";
    static constexpr const char* tag_Right = "Arrow_Right";
    // Declared for a removed purchase; nothing reads it.
    static constexpr const char* REMOVE_ADS = "REMOVE_ADS";
    // Scene names.
    static constexpr const char* Scene_Home = "Home";
    static constexpr const char* Scene_GamePlay = "GamePlay";
    // Preference keys.
    static constexpr const char* DATA_USER = "DATA_USER";
    static constexpr const char* FIRST_PLAY = "FIRST_PLAY";
    static constexpr const char* FIRST_PLAY_GAME = "FIRST_PLAY_GAME";
    static constexpr const char* FIRST_RATE = "FIRST_RATE";
    // The shop catalogue's key; the constant's name and value differ on purpose.
    static constexpr const char* DATA_SONG = "DATA_MUSIC";
    static constexpr const char* DATA_STORY = "DATA_STORY";
    static constexpr const char* COIN = "COIN";
    // The sound-effect volume as an int (the text name of the sound switch's "on" value).
    static constexpr const char* SOUND = "SOUND";
    // Whether a song in play pauses when another window takes the keyboard.
    static constexpr const char* PAUSE_WHEN_UNFOCUSED = "PAUSE_WHEN_UNFOCUSED";
#if defined(__ANDROID__)
    // A phone has no other window on top; leaving the app pauses anyway.
    static constexpr bool PAUSE_WHEN_UNFOCUSED_DEFAULT = false;
#else
    static constexpr bool PAUSE_WHEN_UNFOCUSED_DEFAULT = true;
#endif
    // Whether continuing from the pause counts 3-2-1 before the song goes on (it goes on at once otherwise).
    static constexpr const char* COUNTDOWN_AFTER_PAUSE = "COUNTDOWN_AFTER_PAUSE";
    static constexpr bool COUNTDOWN_AFTER_PAUSE_DEFAULT = false;
    // Prefixes of "SONG" + n and "HIGHSCORESONG" + n, n a song-table position.
    static constexpr const char* SONG = "SONG";
    static constexpr const char* HIGHSCORESONG = "HIGHSCORESONG";
    // Per-mode story keys kept from older builds; nothing reads or writes them.
    static constexpr const char* DATA_STORY_MODE2 = "DATA_STORY_MODE2";
    static constexpr const char* DATA_STORY_MODE2_2 = "DATA_STORY_MODE2_2";
    static constexpr const char* DATA_STORY_MODE_3_BRISKO = "DATA_STORY_MODE_3_BRISKO";
    static constexpr const char* DATA_STORY_MODE_4_WENDLE = "DATA_STORY_MODE_4_WENDLE";
    static constexpr const char* DATA_STORY_MODE_5_VELLARINUVEL = "DATA_STORY_MODE_5_VELLARINUVEL";
    static constexpr const char* DATA_STORY_MODE_6_QUIL = "DATA_STORY_MODE_6_QUIL";
    static constexpr const char* DATA_STORY_MODE_7_GRAVET = "DATA_STORY_MODE_7_GRAVET";
    static constexpr const char* DATA_STORY_MODE_8_SORREL = "DATA_STORY_MODE_8_SORREL";
    static constexpr const char* DATA_STORY_MODE_9_PERNAM = "DATA_STORY_MODE_9_PERNAM";
    static constexpr const char* DATA_STORY_MODE_10_ULMOO = "DATA_STORY_MODE_10_ULMOO";
    static constexpr const char* DATA_STORY_MODE_11_FENNET = "DATA_STORY_MODE_11_FENNET";

    // "SONG" + position: whether the free-play song at that table position is unlocked.
    static std::string songKey(int position) {
        return SONG + std::to_string(position);
    }
    // "HIGHSCORESONG" + position: the best free-play score of that song.
    static std::string highScoreSongKey(int position) {
        return HIGHSCORESONG + std::to_string(position);
    }
    // Where the text of an unreadable saved record under `key` is kept aside for a rescue.
    static std::string corruptCopyKey(const std::string& key) {
        return key + ".corrupt";
    }
};
