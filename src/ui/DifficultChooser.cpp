/*
 * Pages through the difficulties and shows the choice on a panel. The enum's numbers serve
 * directly as arithmetic, so its values have to stay 1 to 3 without gaps.
 */
#include "ui/DifficultChooser.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace DifficultChooser {

DIFFICULT next(DIFFICULT difficult) {
    // Hard is 3, so 3 + 1 = 4 goes round to 1.
    const int value = static_cast<int>(difficult) + 1;
    return static_cast<DIFFICULT>(value > 3 ? 1 : value);
}

DIFFICULT previous(DIFFICULT difficult) {
    const int value = static_cast<int>(difficult) - 1;
    return static_cast<DIFFICULT>(value < 1 ? 3 : value);
}

void showPicture(platform::Image* image, const Pictures& pictures, DIFFICULT difficult) {
    const int position = static_cast<int>(difficult) - 1;
    // Difficulty 2 takes picture 1; a value below 1 or beyond the list changes nothing.
    if (image == nullptr || position < 0 || position >= static_cast<int>(pictures.size()))
        return;
    image->picture = pictures[static_cast<std::size_t>(position)];
}

void showChooser(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr)
        return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

DIFFICULT chooseForStory(ID_STORY story, DIFFICULT wanted, platform::Image* image, const Pictures& pictures,
                         platform::CanvasGroup* chooser) {
    const bool tutorial = story == ID_STORY::Tutorial;
    // The tutorial overrides `wanted`, so callers must keep the returned value.
    const DIFFICULT chosen = tutorial ? DIFFICULT::easy : wanted;
    showChooser(chooser, !tutorial);
    showPicture(image, pictures, chosen);
    return chosen;
}

} // namespace DifficultChooser
