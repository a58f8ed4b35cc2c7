#pragma once
// The points of a frame at which services run (see the frame order in the
// architecture notes): input, each physics step, tweens, asset completions,
// rendering.

namespace platform {

enum class FramePhase { Input, PhysicsStep, Tweens, Completions, Render };

} // namespace platform
