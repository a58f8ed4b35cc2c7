#pragma once
// Enumerations in JSON records are their integer values, in saves and tables
// alike. Include this wherever a record with enumeration fields is read or written.
#include "platform/json/JsonRecord.h"

#include <string>
#include <type_traits>

namespace platform {

// The JSON form of any enumeration: its underlying integer.
template <class T>
requires std::is_enum_v<T>
struct JsonField<T> {
    static Status read(const Json& value, T& out, std::string& path) {
        std::underlying_type_t<T> number{};
        if (Status status = JsonField<std::underlying_type_t<T>>::read(value, number, path); !status)
            return status;
        out = static_cast<T>(number);
        return {};
    }
    static Json write(const T& value) { return static_cast<std::underlying_type_t<T>>(value); }
};

} // namespace platform
