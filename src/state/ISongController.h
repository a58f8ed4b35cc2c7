#pragma once
// The song controller as a generated note list reaches it: the marker that
// flashes at generated notes times itself to the arrows' travel, and hands the
// controller the list's note count and tempo before starting it.
// Implemented by the song controller; the scene wires who holds it.
class ISongController {
  public:
    virtual ~ISongController() = default;
    // Seconds from an arrow's spawn to the moment it is meant to be pressed.
    virtual float arrowLeadSeconds() const = 0;
    // Settles the song on a generated list: the least distance between its notes (seconds), its
    // note count and the misses it allows; the health bar starts at `health` of `healthMax`.
    virtual void takeGeneratedNotes(float minDistanceNote, int countNote, int maxFail, float healthMax,
                                    float health) = 0;
    // Per-song values from the note count and the tuning table.
    virtual void InitData() = 0;
    // Shows the countdown and starts the song after it.
    virtual void AnimStart() = 0;
};
