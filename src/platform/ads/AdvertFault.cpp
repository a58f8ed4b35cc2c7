/*
 * Looks a fault's text name up in a small constant table by linear search; the match is exact and
 * case-sensitive, and a name not in the table gives nullopt.
 */
#include "platform/ads/AdvertFault.h"

#include <array>
#include <utility>

namespace platform {

std::optional<AdvertFault> parseAdvertFault(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AdvertFault>, 5> names{{
        {"ok", AdvertFault::Ok},
        {"nofill", AdvertFault::NoFill},
        {"offline", AdvertFault::Offline},
        {"fail-display", AdvertFault::FailDisplay},
        {"flaky", AdvertFault::Flaky},
    }};
    for (const auto& [text, fault] : names)
        if (text == name)
            return fault;
    return std::nullopt;
}

} // namespace platform
