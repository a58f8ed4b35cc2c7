#pragma once
// The player's lane keys written under the four receptors, so a new player on
// a keyboard sees which key plays which lane: all through the tutorial song,
// and for the first seconds of a player's first few other songs. The keys are
// the ones bound in the options. A tap on a lane's touch zone takes them away
// for the rest of the song: a touch player has no use for them.
#include <array>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

struct PlayerOptions;

class LaneKeyHints : public platform::Component {
  public:
    // Songs after the tutorial that still show the hints.
    static constexpr int FIRST_SONGS = 3;
    // Song seconds they stay on those songs, then fade for FADE_SECONDS.
    static constexpr double SHOWN_SECONDS = 10.0;
    static constexpr double FADE_SECONDS = 1.0;
    // Counts the songs after the tutorial that showed the hints to their end.
    static constexpr const char* SHOWN_KEY = "LANE_KEY_HINTS";

    std::array<platform::Ref<platform::Text>, 4> labels;
    // The receptor of each lane: its label stands this many canvas units below it.
    std::array<platform::Ref<platform::SceneObject>, 4> receptors;
    float belowReceptor = 0.0f;
    // The labels' size where a world unit is REFERENCE_UNIT canvas units (the
    // reference screen); smaller where the stage is drawn smaller.
    float fontSize = 44.0f;
    static constexpr float REFERENCE_UNIT = 108.0f;

    void start() override;
    void update() override;
    void onDestroy() override;
    // A lane played by touch: the hints go for this song.
    void touched();
    // Names `options`' lane keys, as bound now (also mid-song, after a rebinding).
    void showKeys(const PlayerOptions& options);
    // Whether a hint is drawn now.
    bool shown() const { return alpha_ > 0.0f; }

  private:
    void setAlpha(float alpha);
    // Puts each label under its receptor as the camera shows it now.
    void follow();

    // Song seconds after which the hints fade; negative: the whole song.
    double until_ = 0.0;
    bool active_ = false;
    float alpha_ = 0.0f;
    // Shown to the end of their time: the song counts as one that showed them.
    bool readThrough_ = false;
};
