/*
 * Shows a song's press timing as an accuracy, an average and a bar chart, and may offer to correct
 * the audio offset. Show works out the offer and keeps it in offer_, which Button_AdjustOffset
 * later applies.
 */
#include "ui/HitTimingView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/PlayerOptions.h"

void HitTimingView::Show(const std::vector<float>& hitErrorsMs, double accuracy) {
    const HitErrorStats stats = hitErrorStats(hitErrorsMs);
    char text[96];
    std::snprintf(text, sizeof text, "Accuracy %.1f%%", accuracy);
    if (auto* label = txtAccuracy.get())
        label->text = text;
    // Rounded to whole milliseconds, so a mean of 0.4 counts as on the beat; positive means late.
    const long mean = std::lround(stats.meanMs);
    if (stats.count == 0)
        std::snprintf(text, sizeof text, "No press judged");
    else if (mean == 0)
        std::snprintf(text, sizeof text, "Right on the beat on average");
    else
        std::snprintf(text, sizeof text, "You hit %ld ms %s on average", std::labs(mean),
                      mean > 0 ? "late" : "early");
    if (auto* label = txtMean.get())
        label->text = text;

    const auto counts = hitErrorHistogram(hitErrorsMs);
    // At least 1, so that empty bins do not lead to a division by zero.
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    for (std::size_t bin = 0; bin < bars.size(); ++bin) {
        auto* bar = bars[bin].get();
        auto* rect = bar != nullptr ? bar->getComponent<platform::RectTransform>() : nullptr;
        if (rect == nullptr)
            continue;
        // Scaled to the fullest bin: 5 presses against 10 give half the maximum height. Empty bins
        // keep a bar 4 high.
        const float height =
            std::max(4.0f, BAR_MAX_HEIGHT * static_cast<float>(counts[bin]) / static_cast<float>(most));
        rect->sizeDelta.y = height;
        // Bars stand on a common base line.
        rect->anchoredPosition.y = -BAR_MAX_HEIGHT / 2 + height / 2;
    }

    // The limit is tested on the unrounded mean, but the offer is the rounded one. It is dropped
    // if the resulting offset would not be allowed.
    offer_ =
        stats.count >= OFFER_PRESSES && std::abs(stats.meanMs) > OFFER_BEYOND_MS ? static_cast<int>(mean) : 0;
    const int current = PlayerOptions::load(engine().prefs()).audioOffsetMs;
    if (!PlayerOptions::offsetAllowed(current + offer_))
        offer_ = 0;
    if (auto* button = btnAdjust.get())
        button->object().setActive(offer_ != 0);
    if (auto* label = txtAdjust.get()) {
        std::snprintf(text, sizeof text, "Adjust offset %+d ms", offer_);
        label->text = text;
    }
}

void HitTimingView::Button_AdjustOffset() {
    if (offer_ == 0)
        return;
    PlayerOptions options = PlayerOptions::load(engine().prefs());
    options.audioOffsetMs += offer_;
    options.save(engine().prefs());
    options.apply(engine());
    // Cleared so that a second press cannot add the same correction again.
    offer_ = 0;
    if (auto* button = btnAdjust.get())
        button->object().setActive(false);
}
