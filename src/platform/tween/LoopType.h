#pragma once
// How a looping tween or tween sequence begins its next pass.
namespace platform {

// Restart: every pass begins again from the start values.
enum class LoopType { Restart };

} // namespace platform
