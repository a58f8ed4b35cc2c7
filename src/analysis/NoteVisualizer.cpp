/*
 * Sets the scale on every call, so passing false shrinks the marker again.
 */
#include "analysis/NoteVisualizer.h"

void NoteVisualizer::Show(bool visible) {
    if (platform::SceneObject* marker = note.get())
        marker->setLocalScale(visible ? SCALE_PEAK : SCALE_NORMAL);
}
