#pragma once
// One portrait of a dialogue speaker.
#include "state/StatusChar.h"

#include <string>

struct StatusCharacter {
    StatusChar statusChar = StatusChar::None;
    // Picture path of the portrait.
    std::string sprStatus;
};

// Authored members of StatusCharacter, in field order.
template <class Fields> void describe(Fields& f, StatusCharacter& r) {
    f("statusChar", r.statusChar);
    f("sprStatus", r.sprStatus);
}
