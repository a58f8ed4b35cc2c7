#pragma once
// The way back out of a story panel, shared by both story panels: the mode
// picker's start comes alive again, the first exit is remembered for the
// rating prompt, and the panel closes.
class PanelBase;

void LeaveStoryPanel(PanelBase& panel);
