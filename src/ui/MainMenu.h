#pragma once
// A scene button's one operation: switches to a scene by name at once, with
// no loader, fade or advert.
#include <string>

#include "platform/scene/Component.h"

class MainMenu : public platform::Component {
public:
    // Switches to the scene `sceneName` at the end of this frame.
    void SceneButton_OnClick(const std::string& sceneName);
};
