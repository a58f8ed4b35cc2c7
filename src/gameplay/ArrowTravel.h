#pragma once
// How arrows travel: the times and distances that make an arrow meet its
// receptor on its note's time.

struct ArrowTravel {
    // World distance from a spawn point to its receptor, measured at start-up.
    float distanceTwoArrow = 0.0f;
    // How far player arrows travel beyond the receptor.
    float distanceTwoArrowOffset = 2.0f;
    // Minimum note spacing, seconds; set only for generated notes.
    float minDistanceNote = 0.0f;
    // Travel time of an arrow to its receptor, seconds; scaled by difficulty.
    float speedMoveArrow = 1.8f;
    float timeUserTouch = 0.0f;
    float timeArrowExitScreen = 0.0f;
    // Spawn lead time, seconds: the difficulty-scaled travel time, so arrows
    // meet their receptors on their notes' times.
    float TimeBornArrow = 0.0f;

    // World units per second an arrow travels.
    float speed() const { return speedMoveArrow > 0.0f ? distanceTwoArrow / speedMoveArrow : 0.0f; }
    // How long before its time a note shows, allowing for the touch.
    float leadSeconds() const { return speedMoveArrow - timeUserTouch; }
};
