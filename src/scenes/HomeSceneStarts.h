#pragma once
// The interim home screen's three ways into a song, until the menus exist:
// each writes the selection into the game state exactly as the menus will,
// reads the chart and asks the loader for the gameplay scene.
#include "platform/scene/Component.h"

class HomeSceneStarts : public platform::Component {
public:
    // The home scene starts the menu music and forgets any pending retry.
    void start() override;

    // The tutorial song (story 1, song 22, easy, the pixel partner as opponent).
    void Button_Tutorial();
    // Week 1 from its first track, on normal.
    void Button_Week1();
    // The first song of the free-play list, on normal.
    void Button_FreePlay();
};
