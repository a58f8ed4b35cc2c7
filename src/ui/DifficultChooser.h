#pragma once
// The difficulty chooser shared by the story and free-play panels: 1 easy,
// 2 normal, 3 hard, paging round in both directions, with one picture per
// difficulty at position difficulty - 1.
#include <memory>
#include <vector>

#include "platform/render/Picture.h"
#include "state/DIFFICULT.h"
#include "state/ID_STORY.h"

namespace platform {
class CanvasGroup;
class Image;
} // namespace platform

namespace DifficultChooser {

using Pictures = std::vector<std::shared_ptr<const platform::Picture>>;

// The next difficulty, 3 going round to 1.
DIFFICULT next(DIFFICULT difficult);
// The previous difficulty, 1 going round to 3.
DIFFICULT previous(DIFFICULT difficult);
// Puts the picture of `difficult` on `image`; a difficulty without a picture leaves it.
void showPicture(platform::Image* image, const Pictures& pictures, DIFFICULT difficult);
// Shows the chooser and lets its buttons take input, or hides it and makes them deaf.
void showChooser(platform::CanvasGroup* group, bool shown);

// A difficulty choice on a story panel: the tutorial story keeps easy and
// hides the chooser; any other story shows the chooser and takes `wanted`.
// Returns the difficulty the panel now has.
DIFFICULT chooseForStory(ID_STORY story, DIFFICULT wanted, platform::Image* image, const Pictures& pictures,
                         platform::CanvasGroup* chooser);

} // namespace DifficultChooser
