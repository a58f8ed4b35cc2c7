#pragma once
// The player's own settings, saved under "OPTIONS": the volumes of music,
// voices and effects, the audio offset found by calibration (or typed in),
// the keys of the four lanes (the arrow keys always play them too) and the
// screen margin the menus and the HUD keep clear of a notch.
#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Engine;
class PreferenceStore;
} // namespace platform

struct PlayerOptions {
    // An offset beyond this (ms, either way) is refused: no speaker is that late.
    static constexpr int MAX_AUDIO_OFFSET_MS = 500;
    // The widest screen margin (pixels along each edge) the options offer.
    static constexpr int MAX_SCREEN_MARGIN_PX = 240;
    // The preference key of the record.
    static constexpr const char* KEY = "OPTIONS";

    float musicVolume = 1.0f;
    float voiceVolume = 1.0f;
    float effectVolume = 1.0f;
    // How many ms the song clock runs behind the sound device (speakers that add delay).
    std::int32_t audioOffsetMs = 0;
    // Screen pixels kept clear along every edge (the safe area), for a phone's
    // notch, rounded corners and home indicator; 0 uses the whole screen.
    std::int32_t screenMarginPx = 0;
    // SDL key names of lanes 0-3.
    std::array<std::string, 4> laneKeys{"D", "F", "J", "K"};

    // Where a line of text names the lane keys ("D, F, J, K"), as they are bound now.
    static constexpr const char* LANE_KEYS_MARK = "{LANE_KEYS}";

    // The lane keys in lane order, for a player to read: "D, F, J, K".
    std::string laneKeysSpoken() const;
    // `line` with every LANE_KEYS_MARK replaced by laneKeysSpoken().
    std::string withLaneKeys(std::string line) const;

    // Whether `ms` may be the audio offset.
    static bool offsetAllowed(long long ms) {
        return ms >= -MAX_AUDIO_OFFSET_MS && ms <= MAX_AUDIO_OFFSET_MS;
    }

    // The stored record, or the defaults when there is none; a record that
    // cannot be read (or holds values out of range) is kept aside for a
    // rescue, reported, and the defaults are used.
    static PlayerOptions load(platform::PreferenceStore& prefs);
    // Stores the record and makes it durable.
    void save(platform::PreferenceStore& prefs) const;
    // Puts the volumes and the offset into the engine's mixer, heard at once.
    void apply(platform::Engine& engine) const;
    // Makes the screen margin the engine's safe area, seen from the next frame.
    void applyScreenMargin(platform::Engine& engine) const;
};
