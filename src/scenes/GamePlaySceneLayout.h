#pragma once
// Where everything of the gameplay stage stands, in world units (camera size
// 5: the screen is 10 units tall, about 17.8 wide at 16:9) and in canvas
// pixels (reference 1920 × 1080). The spawn-to-receptor distance and the
// travel time together fix the judgement windows: 8.6 units in 2.4 s times
// the difficulty factor (1, 0.85, 0.7) is 3.6, 4.2 and 5.1 units a second, so
// the Sick window of 0.1 units is about ±28, ±24 and ±20 ms.
#include <array>

#include "platform/core/Math.h"

namespace gameplay_layout {

inline constexpr float CAMERA_SIZE = 5.0f;
inline constexpr platform::Vec2 CANVAS_REFERENCE{1920.0f, 1080.0f};
// The advert banner (ui_kit::BANNER_HEIGHT of the reference height) covers
// the bottom of the stage; the singers who stand on its floor stand that much
// higher, so their feet show above it on every screen shape. The backdrops
// keep the framing they were drawn with.
inline constexpr float BANNER_SHARE = 72.0f / 1080.0f;
inline constexpr float STAGE_LIFT = 2.0f * CAMERA_SIZE * BANNER_SHARE;

// One row of four lanes, shared by both sides, centred on the stage.
inline constexpr std::array<float, 4> LANE_X{-1.8f, -0.6f, 0.6f, 1.8f};
// Receptors near the top; spawn points just below the bottom edge, so an
// arrow (about half a unit tall at its scale) enters from off screen.
inline constexpr float RECEPTOR_Y = 3.5f;
inline constexpr float SPAWN_Y = -5.1f;
// The receptor's box is a thin line: an arrow is inside it only while it is
// really crossing the receptor, so neighbouring notes of a lane stay apart.
inline constexpr platform::Vec2 RECEPTOR_BOX{1.0f, 0.2f};
// Receptor and player arrow heads are drawn at the same size.
inline constexpr float RECEPTOR_SCALE = 0.6f;
// Judgement words appear beside the lanes, towards the player.
inline constexpr platform::Vec3 EFFECT_TEXT_AT{3.0f, 0.8f, 0.0f};

inline constexpr float TRAVEL_SECONDS = 2.4f;
inline constexpr float COUNTDOWN_SPEED = 1.0f;

// Characters: the opponent left, the player right, the partner centre-back.
// The partner's boots stand on the speaker's top edge of every backdrop; the
// player and the opponents (at their templates' places) are lifted clear of
// the banner.
inline constexpr platform::Vec3 PLAYER_AT{4.6f, -2.1f + STAGE_LIFT, 0.0f};
inline constexpr platform::Vec3 PLAYER_AT_VS_WIDE{5.4f, -2.1f + STAGE_LIFT, 0.0f};
inline constexpr platform::Vec3 PARTNER_AT{0.0f, 0.65f, 0.0f};
inline constexpr platform::Vec3 PARTNER_AT_VS_WIDE{1.2f, 0.65f, 0.0f};
inline constexpr platform::Vec3 COUNTDOWN_AT{0.0f, 0.3f, 0.0f};

// Drawing orders (higher in front).
inline constexpr int ORDER_PARTNER = -50;
inline constexpr int ORDER_PLAYER = -30;
inline constexpr int ORDER_LANE_GLOW = -10;
inline constexpr int ORDER_RECEPTOR = -8;
inline constexpr int ORDER_EFFECT = 10;
inline constexpr int ORDER_COUNTDOWN = 20;

} // namespace gameplay_layout
