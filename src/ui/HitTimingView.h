#pragma once
// The timing card of the result popups: the song's accuracy, how early or
// late the player hit on average, a small histogram of the hit errors, and,
// when the mean is clearly off over enough presses, an offer to move the
// audio offset by it (saved and heard at once).
#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "state/HitErrors.h"

namespace platform {
class Button;
class SceneObject;
class Text;
} // namespace platform

class HitTimingView : public platform::Component {
  public:
    // The offset is offered when the mean is beyond this, over at least OFFER_PRESSES presses.
    static constexpr double OFFER_BEYOND_MS = 10.0;
    static constexpr int OFFER_PRESSES = 30;
    static constexpr float BAR_MAX_HEIGHT = 180.0f;

    platform::Ref<platform::Text> txtAccuracy;
    platform::Ref<platform::Text> txtMean;
    std::array<platform::Ref<platform::SceneObject>, HISTOGRAM_BINS> bars;
    platform::Ref<platform::Button> btnAdjust;
    platform::Ref<platform::Text> txtAdjust;

    // Shows a song's judged presses (ms, press minus note) and its accuracy (%).
    void Show(const std::vector<float>& hitErrorsMs, double accuracy);
    // Moves the audio offset by the offered amount; the offer is then gone.
    void Button_AdjustOffset();
    // The offset change on offer (ms), 0 for none.
    int offeredMs() const { return offer_; }

  private:
    int offer_ = 0;
};
