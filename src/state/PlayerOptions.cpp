/*
 * Keeps the player's settings as one text record in the preference store and hands them to the
 * engine. A stored record is accepted whole or not at all: load() checks every value before
 * copying any, so one bad field brings back all the defaults. Loading and saving do not touch the
 * engine; changed values take effect there only through apply() and applyScreenMargin().
 */
#include "state/PlayerOptions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/SdlKeys.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/SafeArea.h"
#include "state/ObjectTag.h"

namespace {

// The record as stored: the lane keys as a list.
struct StoredOptions {
    float musicVolume = 1.0f;
    float voiceVolume = 1.0f;
    float effectVolume = 1.0f;
    std::int32_t audioOffsetMs = 0;
    // A list can come back with any length, which the fixed array in PlayerOptions cannot show, so
    // problemWith() checks the count.
    std::vector<std::string> laneKeys;
    std::int32_t screenMarginPx = 0;
};

// These names tie the fields to records already saved; renaming one cuts it off from its stored
// value.
template <class Fields> void describe(Fields& f, StoredOptions& r) {
    f("musicVolume", r.musicVolume);
    f("voiceVolume", r.voiceVolume);
    f("effectVolume", r.effectVolume);
    f("audioOffsetMs", r.audioOffsetMs);
    f("laneKeys", r.laneKeys);
    f("screenMarginPx", r.screenMarginPx);
}

// Why a stored record cannot be used as it is, or empty.
std::string problemWith(const StoredOptions& stored) {
    for (const float volume : {stored.musicVolume, stored.voiceVolume, stored.effectVolume}) {
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(volume >= 0.0f && volume <= 1.0f))
            return "a volume outside 0-1";
    }
    if (!PlayerOptions::offsetAllowed(stored.audioOffsetMs))
        return "an audio offset beyond 500 ms";
    if (stored.screenMarginPx < 0 || stored.screenMarginPx > PlayerOptions::MAX_SCREEN_MARGIN_PX)
        return "a screen margin outside 0-240 px";
    // load() copies the list into an array of four, so a longer one would write past its end.
    if (stored.laneKeys.size() != 4)
        return "not four lane keys";
    for (const std::string& name : stored.laneKeys) {
        if (!platform::keyFromName(name))
            return "a lane key the game cannot bind: " + name;
    }
    return {};
}

} // namespace

PlayerOptions PlayerOptions::load(platform::PreferenceStore& prefs) {
    PlayerOptions options;
    if (!prefs.hasKey(KEY))
        return options;
    const std::string text = prefs.getString(KEY);
    auto parsed = platform::parseRecord<StoredOptions>(text);
    // Parse failures and out-of-range values end up in one string, and an empty one means the
    // record is usable.
    const std::string problem = parsed ? problemWith(*parsed) : parsed.error();
    if (!problem.empty()) {
        const std::string backup = ObjectTag::corruptCopyKey(KEY);
        // The unreadable text is copied and flushed now because the next save() overwrites the
        // record under KEY.
        prefs.setString(backup, text);
        if (platform::Status status = prefs.flush(); !status)
            platform::Log::problem("the save could not be written: " + status.error());
        std::string message = "saved record ";
        message.append(KEY).append(" cannot be read (").append(problem).append("); it is kept as ");
        message.append(backup).append(" and the default options are used");
        platform::Log::problem(message);
        return options;
    }
    options.musicVolume = parsed->musicVolume;
    options.voiceVolume = parsed->voiceVolume;
    options.effectVolume = parsed->effectVolume;
    options.audioOffsetMs = parsed->audioOffsetMs;
    options.screenMarginPx = parsed->screenMarginPx;
    std::copy(parsed->laneKeys.begin(), parsed->laneKeys.end(), options.laneKeys.begin());
    return options;
}

void PlayerOptions::save(platform::PreferenceStore& prefs) const {
    // The values are matched by position, so their order must follow the fields of StoredOptions;
    // the empty braces stand for the lane keys, filled in next.
    StoredOptions stored{musicVolume, voiceVolume, effectVolume, audioOffsetMs, {}, screenMarginPx};
    stored.laneKeys.assign(laneKeys.begin(), laneKeys.end());
    prefs.setString(KEY, platform::recordText(stored));
    if (platform::Status status = prefs.flush(); !status)
        platform::Log::problem("the options could not be saved: " + status.error());
}

void PlayerOptions::apply(platform::Engine& engine) const {
    platform::AudioMixer& mixer = engine.audio();
    mixer.setGroupVolume(platform::AudioGroup::Music, musicVolume);
    mixer.setGroupVolume(platform::AudioGroup::Voice, voiceVolume);
    mixer.setGroupVolume(platform::AudioGroup::Effect, effectVolume);
    // The mixer takes seconds with the opposite sign: 120 ms of speaker delay becomes -0.12.
    mixer.setUserOffset(-audioOffsetMs / 1000.0);
}

void PlayerOptions::applyScreenMargin(platform::Engine& engine) const {
    const auto margin = static_cast<float>(screenMarginPx);
    const platform::SafeArea area{margin, margin, margin, margin};
    // An area already installed is overwritten in place; a new service is added only when there is
    // none.
    if (auto* installed = engine.findService<platform::SafeArea>())
        *installed = area;
    else
        engine.emplaceService<platform::SafeArea>(area);
}

std::string PlayerOptions::laneKeysSpoken() const {
    std::string spoken;
    for (const auto& key : laneKeys) {
        if (!spoken.empty())
            spoken += ", ";
        spoken += key;
    }
    return spoken;
}

std::string PlayerOptions::withLaneKeys(std::string line) const {
    const std::string_view mark{LANE_KEYS_MARK};
    const std::string spoken = laneKeysSpoken();
    // The search resumes after the inserted text, so replaced text is not scanned again. With the
    // mark at index 6 and "D, F, J, K" (10 characters) put in, it goes on from 16.
    for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark, at + spoken.size()))
        line.replace(at, mark.size(), spoken);
    return line;
}
