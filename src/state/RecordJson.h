#pragma once
// Plain records to JSON and back. Objects keep the field order of members();
// enumerations are written as their integer values. Reading keeps the default
// of every member the text lacks (so older saves still load) and fails on a
// member of the wrong kind, naming it, so a damaged save is never half-applied.
#include "platform/core/Result.h"
#include "state/RecordMember.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace records {

using Json = nlohmann::ordered_json;

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

inline platform::Status wrongKind(const std::string& where, const char* expected) {
    return platform::Error{(where.empty() ? std::string("record") : where) + ": expected " + expected};
}
} // namespace detail

// The JSON form of a record, list, enumeration, number, bool or string.
template <typename T>
Json toJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        std::apply([&](const auto&... m) { ((object[m.name] = toJson(value.*(m.field))), ...); },
                   T::members());
        return object;
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(toJson(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

// Reads `json` into `value`; `where` names the spot for the error message.
template <typename T>
platform::Status fromJson(const Json& json, T& value, const std::string& where) {
    if constexpr (Record<T>) {
        if (!json.is_object()) return detail::wrongKind(where, "an object");
        platform::Status status;
        std::apply(
            [&](const auto&... m) {
                auto readOne = [&](const auto& one) {
                    if (!status.ok() || !json.contains(one.name)) return;
                    const std::string inner = where.empty() ? one.name : where + "." + one.name;
                    status = fromJson(json[one.name], value.*(one.field), inner);
                };
                (readOne(m), ...);
            },
            T::members());
        return status;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) return detail::wrongKind(where, "a list");
        T list(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto status = fromJson(json[i], list[i], where + "[" + std::to_string(i) + "]");
            if (!status.ok()) return status;
        }
        value = std::move(list);
        return {};
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) return detail::wrongKind(where, "an integer");
        value = static_cast<T>(json.get<std::underlying_type_t<T>>());
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return detail::wrongKind(where, "true or false");
        value = json.get<bool>();
        return {};
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return detail::wrongKind(where, "an integer");
        value = json.get<T>();
        return {};
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return detail::wrongKind(where, "a number");
        value = json.get<T>();
        return {};
    } else {
        static_assert(std::is_same_v<T, std::string>, "no JSON form for this field type");
        if (!json.is_string()) return detail::wrongKind(where, "a string");
        value = json.get<std::string>();
        return {};
    }
}

// The compact JSON text of `value`.
template <typename T>
std::string write(const T& value) {
    return toJson(value).dump();
}

// Parses `text` into a default-constructed T, or says why it cannot.
template <typename T>
platform::Result<T> read(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return platform::Error{"not valid JSON"};
    T value{};
    auto status = fromJson(json, value, "");
    if (!status.ok()) return platform::Error{status.error()};
    return value;
}

} // namespace records
