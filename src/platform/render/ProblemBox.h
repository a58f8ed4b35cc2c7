#pragma once
// A system dialogue for a problem that stops the game before it can draw
// anything of its own (broken content, the data folder held by another copy):
// a player who started the game from a launcher never sees stderr.
#include <string>

namespace platform {

// Shows `text` under `title` with an OK button and waits until it is closed;
// false when the system has no display to show it on.
bool showProblemBox(const std::string& title, const std::string& text);

} // namespace platform
