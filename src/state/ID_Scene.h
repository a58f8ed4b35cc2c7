#pragma once
// Panel the home scene opens next; Story also marks a song started from a menu.
#include <cstdint>

enum class ID_Scene : std::int32_t {
    None = 0,
    Home = 1,
    Story = 2,
    Gameplay = 3,
    PanelSelect = 4,
    Story_Mode2 = 5,
    PanelFreePlay = 6,
};
