/*
 * Pages through the game modes and hands the chosen one to the game state. SetData copies the
 * stored mode in, the paging buttons change only the panel's own copy, and Button_GetStart writes
 * that copy back, then reports through onModeChosen once the blink has ended.
 */
#include "ui/PanelSelect.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTweens.h"
#include "state/ObjectPooling.h"
#include "ui/MenuServices.h"

namespace {

constexpr std::array<std::string_view, PanelSelect::MODE_COUNT> MODE_TITLES{
    "DOSHU MOD",  "ZUB BATTLE", "THE BRISKO MOD", "WENDLE MOD", "VELLARI NUVEL MOD", "QUIL MOD",
    "GRAVET MOD", "SORREL MOD", "VESPER CLASH",   "ULMO MOD",   "FENNET MOD",
};

// Adding MODE_COUNT before the remainder keeps the value from going negative: from 0 a step of -1
// gives (0 - 1 + 11) % 11 = 10, and from 10 a step of 1 gives 0.
ID_MODE stepMode(ID_MODE mode, int step) {
    const int value = (static_cast<int>(mode) + step + PanelSelect::MODE_COUNT) % PanelSelect::MODE_COUNT;
    return static_cast<ID_MODE>(value);
}

} // namespace

std::optional<std::string_view> PanelSelect::titleOf(ID_MODE mode) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= MODE_COUNT)
        return std::nullopt;
    return MODE_TITLES[static_cast<std::size_t>(value)];
}

void PanelSelect::start() {
    SetData();
}

void PanelSelect::SetData() {
    // Without a game state the panel keeps the mode it has and still shows it.
    if (const auto* pool = ObjectPooling::THIS.get())
        idModeCur = pool->iD_MODE;
    ShowMode();
}

void PanelSelect::SetName() {
    auto* label = TxtNameMode.get();
    const auto title = titleOf(idModeCur);
    if (label != nullptr && title)
        label->text = std::string(*title);
}

void PanelSelect::Button_Next() {
    PlayMenuSound("scrollmenu");
    idModeCur = stepMode(idModeCur, 1);
    ShowMode();
}

void PanelSelect::Button_Pre() {
    PlayMenuSound("scrollmenu");
    idModeCur = stepMode(idModeCur, -1);
    ShowMode();
}

void PanelSelect::ShowMode() {
    const int value = static_cast<int>(idModeCur);
    if (auto* image = imgAva.get();
        image != nullptr && value >= 0 && value < static_cast<int>(sprModes.size()))
        image->picture = sprModes[static_cast<std::size_t>(value)];
    SetName();
}

void PanelSelect::Button_GetStart() {
    PlayMenuSound("tap_start");
    // Stored before the blink, so the mode is already in place when onModeChosen runs.
    if (auto* pool = ObjectPooling::THIS.get())
        pool->iD_MODE = idModeCur;
    RequestInterstitial(TYPE_INTER::None);
    // Dead until Back, so a second press cannot start a second blink over the first.
    if (auto* button = btnGetStart.get())
        button->interactable = false;
    auto* image = imgAva.get();
    if (image == nullptr)
        return;
    const platform::Ref<PanelSelect> self(this);
    engine()
        .tweens()
        .sequence(platform::Ref<platform::Tracked>(image))
        .append(platform::fade(*image, 0.0f, BLINK_SECONDS).setEase(platform::Ease::Flash))
        .setLoops(BLINK_PASSES, platform::LoopType::Restart)
        .setUnscaled(true)
        .onComplete([self] {
            auto* panel = self.get();
            if (panel == nullptr)
                return;
            // Back comes first, so the picture and the button are restored before the listener
            // takes over.
            panel->Back();
            if (panel->onModeChosen)
                panel->onModeChosen();
        });
}

void PanelSelect::Back() {
    if (auto* image = imgAva.get())
        image->color = platform::Color::white();
    if (auto* button = btnGetStart.get())
        button->interactable = true;
}
