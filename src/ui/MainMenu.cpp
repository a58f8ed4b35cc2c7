/*
 * Hands a scene button's argument straight to the scene manager.
 */
#include "ui/MainMenu.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

void MainMenu::SceneButton_OnClick(const std::string& sceneName) { engine().scenes().loadScene(sceneName); }
