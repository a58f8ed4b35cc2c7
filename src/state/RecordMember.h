#pragma once
// A record lists the fields it reads and writes as JSON in a static members()
// tuple of these, in field order; the member name is the field name.
#include <tuple>

namespace records {

// One field of record R: its JSON member name and the field itself.
template <typename R, typename T>
struct Member {
    const char* name;
    T R::*field;
};

// Names field `field` of record R as JSON member `name`.
template <typename R, typename T>
constexpr Member<R, T> member(const char* name, T R::*field) {
    return {name, field};
}

// A type whose JSON form is an object of its members().
template <typename T>
concept Record = requires { T::members(); };

} // namespace records
