#pragma once
// What the song controller asks of the screens around a song: the result and
// pause popups and the dialogue. The gameplay scene wires them; one left
// empty does nothing (no popup opens, no dialogue runs).
#include <functional>
#include <vector>

struct SongScreens {
    // Opens the win popup showing the run's `score`.
    std::function<void(float score)> openWin;
    // Opens the fail popup showing `score`; on the last song of a run there is nothing to skip to.
    std::function<void(float score, bool isLastSong)> openFail;
    // Shows the song's judged presses (ms, press minus note) and accuracy (%)
    // on the result popups; called before either opens.
    std::function<void(const std::vector<float>& hitErrorsMs, double accuracy)> showTiming;
    // Opens the pause popup.
    std::function<void()> openPause;
    // Whether the song has an opening dialogue, and starting it (it starts the countdown when it closes).
    std::function<bool()> hasStartConversation;
    std::function<void()> startStartConversation;
    // Whether the song has a closing dialogue, and starting it (it ends the song in a win when it closes).
    std::function<bool()> hasEndConversation;
    std::function<void()> startEndConversation;
};
