#pragma once
// The text of a saved record: its members in field order (the order of its
// describe()), enumerations as integers. The platform writer sorts members by
// name; saves keep field order so that a person reading a save sees the record.
#include "state/EnumJsonField.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace saved_record {

using OrderedJson = nlohmann::ordered_json;

template <class T> OrderedJson toJson(const T& value);

// The visitor describe() drives to write one record in field order.
class OrderedMemberWriter {
  public:
    explicit OrderedMemberWriter(OrderedJson& object) : object_(object) {}

    template <class T> void operator()(const char* name, const T& field) { object_[name] = toJson(field); }

  private:
    OrderedJson& object_;
};

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::vector<T>> : std::true_type {};

// The JSON value of a record, list, enumeration, number, bool or string.
template <class T> OrderedJson toJson(const T& value) {
    if constexpr (platform::JsonRecord<T>) {
        OrderedJson object = OrderedJson::object();
        OrderedMemberWriter fields(object);
        // describe() takes a mutable record so one member list serves reading
        // too; this writer only reads the fields.
        describe(fields, const_cast<T&>(value));
        return object;
    } else if constexpr (IsList<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& item : value)
            list.push_back(toJson(item));
        return list;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<double>(value);
    } else {
        return value;
    }
}

// Compact JSON text of a record.
template <platform::JsonRecord T> std::string text(const T& record) { return toJson(record).dump(); }

} // namespace saved_record
