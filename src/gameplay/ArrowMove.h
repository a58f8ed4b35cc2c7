#pragma once
// A falling arrow: a head, an optional sustain trail and a trigger box. It
// rises from its lane's spawn point through the receptor at constant speed
// and removes itself at the end of its run; the receptor does the judging.
// Its height is a function of song time, read every frame: it is on the
// receptor exactly at its note's time, however the frames fall, and stands
// still with the music.
#include <cstdint>
#include <memory>
#include <string>

#include "chart/Note.h"
#include "gameplay/Type_Arrow.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

class ArrowMove : public platform::Component {
  public:
    using PictureRef = std::shared_ptr<const platform::Picture>;

    // The trail and trigger box of a note, in the arrow's own units.
    struct Shape {
        bool hasTrail = false;
        // Trail length L (0 for a short note).
        float trailLength = 0.0f;
        platform::Vec2 boxSize;
        platform::Vec2 boxOffset;
        platform::Vec2 trailSize;
    };

    // A sustain up to this long (seconds) is a tap note: no trail.
    static constexpr float SHORT_NOTE_SECONDS = 0.44f;
    static constexpr float PLAYER_SCALE = 0.6f;
    static constexpr float OPPONENT_SCALE = 0.4f;

    Type_Arrow type_Arrow = Type_Arrow::None;
    platform::Ref<platform::Rigidbody2D> rb2D;
    platform::Ref<platform::BoxCollider2D> box2D;
    platform::Ref<platform::SpriteRenderer> m_Sprite;
    std::int32_t idNote = 0;
    // World units per second.
    float speedMove = 0.0f;
    bool isFlying = false;
    // Inside a receptor's box.
    bool isCollision = false;
    float _lengthNote = 0.0f;
    // Distance to the receptor when the player hit it.
    float distancePress = 0.0f;
    platform::Ref<platform::SpriteRenderer> sprTrail;
    PictureRef sprCanPress;
    PictureRef sprCanNotPress;
    PictureRef sprTailHold;
    PictureRef sprTailNotClick;
    bool isPressed = false;
    bool endPhase = false;
    Note dataNote{0.0f, 0, 0};

    void awake() override;
    // Hook for subclasses, run after the component references are found.
    virtual void OnAwake() {}

    // Starts the run: `TimeMove` seconds from the spawn point to the
    // receptor, a trail of `_timeTrail` seconds of sustain.
    void Move(float TimeMove, float _timeTrail, std::int32_t idArrow, const Note& note,
              bool endPhase = false);
    void update() override;

    // The note's time in song seconds.
    double noteSeconds() const { return noteSeconds_; }
    // The height of the head at song time `songTime`: on the receptor at the
    // note's time, `speedMove` units lower for every second before it.
    float heightAt(double songTime) const {
        return receptorY_ - speedMove * static_cast<float>(noteSeconds_ - songTime);
    }
    // The song time at which the run ends and the arrow removes itself.
    double endSeconds() const { return endSeconds_; }

    // The trail and box of a note with `timeTrail` seconds of sustain.
    static Shape shapeFor(float timeTrail);
    // World height of the far end of the trail (the head's for a tap note).
    float trailEndY() const;
    // World height of the near end of the trail as drawn.
    float trailTopY() const;

    // The receptor tag this arrow reacts to ("Arrow_Left" …).
    const std::string& laneTag() const { return laneTag_; }

    void onTriggerEnter(platform::BoxCollider2D& other) override;
    void onTriggerExit(platform::BoxCollider2D& other) override;

  protected:
    explicit ArrowMove(Type_Arrow lane, std::string laneTag);

  private:
    // Puts the arrow at its height for song time `songTime`.
    void Place(double songTime);
    // Shortens a sung note's trail to what has not reached the receptor yet.
    void ClipTrail();

    std::string laneTag_;
    double noteSeconds_ = 0.0;
    double endSeconds_ = 0.0;
    float receptorY_ = 0.0f;
    bool running_ = false;
    // An opponent arrow is shown on the receptor at its note's time, then
    // the opponent has sung it and only its trail goes on.
    bool shownOnReceptor_ = false;
    // In the arrow's own units, as drawn.
    float trailLength_ = 0.0f;
};
