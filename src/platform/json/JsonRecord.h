#pragma once
// Plain records <-> JSON objects, member by member, in both directions.
//
// A record lists its members once, in a free function found by argument-dependent
// lookup, and the same list serves reading and writing:
//
//     struct Data_User { int32_t coin = 0; std::string name; };
//     template <class Fields> void describe(Fields& f, Data_User& r) {
//         f("coin", r.coin);
//         f("name", r.name);
//     }
//     Result<Data_User> user = parseRecord<Data_User>(text);
//     std::string saved = recordText(*user);
//
// Reading matches members by name: a member missing from the object (or null)
// keeps the field's default, unknown members are ignored, and a member of the
// wrong type or a number out of the field's range fails the whole read with the
// member's path ("song.notes[3].bpm: expected an integer, found string"); no
// half-filled record is ever returned. Field types: bool, int32_t, int64_t,
// float, double, std::string, Json (kept unchanged), std::vector of any field
// type, and other described records. Other types specialise JsonField<T>.
#include "platform/core/Result.h"
#include "platform/json/JsonText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How one field type is read from and written to JSON. read() fails with an
// error naming path; path may be extended while reading but must be restored.
template <class T, class Enable = void> struct JsonField;

// The error "path: what", with "document" for the top level.
Error jsonError(const std::string& path, std::string_view what);
// "expected <expected>, found <the JSON type of value>" at path.
Error jsonTypeError(const std::string& path, std::string_view expected, const Json& value);

// The visitor that describe() drives when reading one JSON object.
class JsonMemberReader {
  public:
    JsonMemberReader(const Json& object, std::string& path) : object_(object), path_(path) {}

    template <class T> void operator()(const char* name, T& field) {
        if (!status_)
            return;
        const auto member = object_.find(name);
        if (member == object_.end() || member->is_null())
            return;
        const std::size_t mark = path_.size();
        if (!path_.empty())
            path_ += '.';
        path_ += name;
        status_ = JsonField<T>::read(*member, field, path_);
        path_.resize(mark);
    }

    // The first failure, or success.
    const Status& status() const { return status_; }

  private:
    const Json& object_;
    std::string& path_;
    Status status_;
};

// The visitor that describe() drives when writing one record; it never changes
// the fields it is given.
class JsonMemberWriter {
  public:
    explicit JsonMemberWriter(Json& object) : object_(object) {}

    template <class T> void operator()(const char* name, const T& field) {
        object_[name] = JsonField<T>::write(field);
    }

  private:
    Json& object_;
};

// A type whose members are listed by describe(Fields&, T&).
template <class T>
concept JsonRecord = requires(JsonMemberReader& fields, T& record) {
    describe(fields, record);
};

template <> struct JsonField<bool> {
    static Status read(const Json& value, bool& out, std::string& path);
    static Json write(const bool& value) { return value; }
};

template <> struct JsonField<std::int32_t> {
    static Status read(const Json& value, std::int32_t& out, std::string& path);
    static Json write(const std::int32_t& value) { return value; }
};

template <> struct JsonField<std::int64_t> {
    static Status read(const Json& value, std::int64_t& out, std::string& path);
    static Json write(const std::int64_t& value) { return value; }
};

template <> struct JsonField<float> {
    static Status read(const Json& value, float& out, std::string& path);
    static Json write(const float& value) { return static_cast<double>(value); }
};

template <> struct JsonField<double> {
    static Status read(const Json& value, double& out, std::string& path);
    static Json write(const double& value) { return value; }
};

template <> struct JsonField<std::string> {
    static Status read(const Json& value, std::string& out, std::string& path);
    static Json write(const std::string& value) { return value; }
};

// Any JSON value, kept exactly as it was.
template <> struct JsonField<Json> {
    static Status read(const Json& value, Json& out, std::string&) {
        out = value;
        return {};
    }
    static Json write(const Json& value) { return value; }
};

template <class T> struct JsonField<std::vector<T>> {
    static Status read(const Json& value, std::vector<T>& out, std::string& path) {
        if (!value.is_array())
            return jsonTypeError(path, "a list", value);
        std::vector<T> items(value.size());
        const std::size_t mark = path.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            path += '[';
            path += std::to_string(i);
            path += ']';
            Status status = JsonField<T>::read(value[i], items[i], path);
            path.resize(mark);
            if (!status)
                return status;
        }
        out = std::move(items);
        return {};
    }
    static Json write(const std::vector<T>& items) {
        Json list = Json::array();
        for (const T& item : items)
            list.push_back(JsonField<T>::write(item));
        return list;
    }
};

template <JsonRecord T> struct JsonField<T> {
    static Status read(const Json& value, T& out, std::string& path) {
        if (!value.is_object())
            return jsonTypeError(path, "an object", value);
        T record{};
        JsonMemberReader fields(value, path);
        describe(fields, record);
        if (!fields.status())
            return fields.status();
        out = std::move(record);
        return {};
    }
    static Json write(const T& record) {
        Json object = Json::object();
        JsonMemberWriter fields(object);
        // describe() takes a mutable record so that one member list serves both
        // directions; the writer only reads the fields.
        describe(fields, const_cast<T&>(record));
        return object;
    }
};

// Reads a described record from a parsed JSON object.
template <JsonRecord T> Result<T> readRecord(const Json& object) {
    T record{};
    std::string path;
    if (Status status = JsonField<T>::read(object, record, path); !status)
        return Error{status.error()};
    return record;
}

// Parses text (within limits) and reads it as a described record.
template <JsonRecord T> Result<T> parseRecord(std::string_view text, const JsonLimits& limits = {}) {
    Result<Json> json = parseJson(text, limits);
    if (!json)
        return Error{json.error()};
    return readRecord<T>(*json);
}

// The JSON object of a described record: member names are the names given to describe().
template <JsonRecord T> Json writeRecord(const T& record) {
    return JsonField<T>::write(record);
}

// Compact JSON text of a described record.
template <JsonRecord T> std::string recordText(const T& record) {
    return jsonText(writeRecord(record));
}

} // namespace platform
