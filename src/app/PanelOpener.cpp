#include "app/PanelOpener.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"

void PanelOpener::update() {
    if (opened_)
        return;
    // The home menu registers itself when its scene starts, and holds the
    // first run's tutorial back for a tenth of a second: time enough to open
    // the panel in its place.
    auto* menu = ObjectPooling::MenuHome.as<MenuHome>().get();
    if (menu == nullptr || engine().scenes().activeSceneName() != ObjectTag::Scene_Home)
        return;
    opened_ = true;
    menu->OpenAtStart(panel);
}
