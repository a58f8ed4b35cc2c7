/*
 * Stores the highlight before notifying, so a listener calling Selected() reads the new value.
 */
#include "state/Data_Song.h"

void Data_Song::Selected(bool value) {
    if (value == _selected)
        return;
    _selected = value;
    if (selectedChanged)
        selectedChanged(value);
}
