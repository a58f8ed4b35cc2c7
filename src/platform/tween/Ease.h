#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps to progress
// along its value (0 = start, 1 = end).
namespace platform {

// The curves tweens can follow; Default is what a tween uses unless told otherwise.
enum class Ease { Linear, InBounce, OutBounce, InCirc, Flash, OutQuad, Default = OutQuad };

// Value progress at time progress t; t is clamped to 0..1, and every curve
// maps 0 to 0 and 1 to 1.
float evaluateEase(Ease ease, float t);

} // namespace platform
