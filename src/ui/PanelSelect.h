#pragma once
// The game-mode picker: a picture and a title per mode, paged with next and
// previous, and a start button that stores the mode and blinks the picture.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ID_MODE.h"
#include "ui/PanelBase.h"

class PanelSelect : public PanelBase {
  public:
    // Modes 0 to 10.
    static constexpr int MODE_COUNT = 11;
    // The blink: five flash-eased fades to transparent of 0.1 s each (real time).
    static constexpr float BLINK_SECONDS = 0.1f;
    static constexpr int BLINK_PASSES = 5;

    platform::Ref<platform::Image> imgAva;
    // Picture of each mode, by ID_MODE value.
    std::vector<std::shared_ptr<const platform::Picture>> sprModes;
    platform::Ref<platform::Button> btnGetStart;
    ID_MODE idModeCur = ID_MODE::Mode_1;
    platform::Ref<platform::Text> TxtNameMode;
    // Run when a start's blink is over (the home scene opens story selection).
    std::function<void()> onModeChosen;

    // The title of a mode; nothing for a value outside 0 to 10.
    static std::optional<std::string_view> titleOf(ID_MODE mode);

    void start() override;
    // Shows the game state's mode.
    void SetData();
    // Writes the current mode's title.
    void SetName();
    void Button_Next();
    void Button_Pre();
    // Stores the shown mode in the game state and blinks.
    void Button_GetStart();
    // The picture opaque again and the start button live again.
    void Back();

  private:
    void ShowMode();
};
