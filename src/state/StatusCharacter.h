#pragma once
// One portrait of a dialogue speaker.
#include "state/RecordMember.h"
#include "state/StatusChar.h"

#include <string>

struct StatusCharacter {
    StatusChar statusChar = StatusChar::None;
    // Picture path of the portrait.
    std::string sprStatus;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("statusChar", &StatusCharacter::statusChar),
                          member("sprStatus", &StatusCharacter::sprStatus)};
    }
};
