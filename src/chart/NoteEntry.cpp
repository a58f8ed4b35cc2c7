/*
 * Converts note entries between JSON and the record along two reading routes: one takes a parsed
 * value and explains each failure, the other pulls from a stream cursor and reports only success
 * or failure. Both apply the same bounds and assign the output only after all three numbers pass,
 * so a failed read leaves it unchanged. Writing emits just those three numbers, so extra elements
 * do not survive a round trip.
 */
#include "chart/ChartJson.h"

#include <cmath>

using platform::Json;
using platform::jsonError;
using platform::Status;

Status platform::JsonField<NoteEntry>::read(const Json& value, NoteEntry& out, std::string& path) {
    if (!value.is_array())
        return platform::jsonTypeError(path, "a note entry [time, lane, sustain]", value);
    // Checked before the loop, so indexes 0 to 2 exist.
    if (value.size() < 3) {
        return jsonError(path, "a note entry needs at least three numbers [time, lane, sustain], found " +
                                   std::to_string(value.size()));
    }
    static constexpr const char* names[3] = {"time", "lane", "sustain"};
    double numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Json& element = value[static_cast<std::size_t>(i)];
        if (!element.is_number()) {
            return jsonError(path, std::string("note entry element ") + std::to_string(i) + " (" + names[i] +
                                       ") is not a number but " + element.type_name());
        }
        numbers[i] = element.get<double>();
        // Index 1 is the lane. Limits are inclusive: lane 1000 passes, 1001 fails.
        const double bound = i == 1 ? MAX_ABS_LANE : MAX_ABS_NOTE_MS;
        // NaN compares false with the bound, so finiteness needs its own test.
        if (!std::isfinite(numbers[i]) || std::fabs(numbers[i]) > bound) {
            return jsonError(path, std::string("note entry ") + names[i] + " " + platform::jsonText(element) +
                                       " is out of range (at most " + platform::jsonText(Json(bound)) +
                                       " in magnitude)");
        }
    }
    out = {numbers[0], numbers[1], numbers[2]};
    return {};
}

Json platform::JsonField<NoteEntry>::write(const NoteEntry& entry) {
    return Json::array({entry.strumTime, entry.noteData, entry.sustainLength});
}

bool platform::JsonStreamField<NoteEntry>::read(platform::JsonCursor& in, NoteEntry& out) {
    if (!in.take('['))
        return false;
    double numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        // A two-element entry fails here, because its closing bracket is not a comma.
        if (i > 0 && !in.take(','))
            return false;
        const auto n = in.number();
        if (!n)
            return false;
        numbers[i] = n->asDouble();
        const double bound = i == 1 ? MAX_ABS_LANE : MAX_ABS_NOTE_MS;
        if (!std::isfinite(numbers[i]) || std::fabs(numbers[i]) > bound)
            return false;
    }
    // Chart editors put note kinds and other data after the three numbers.
    while (in.take(','))
        if (!in.skipValue())
            return false;
    // For [500, 2, 0, "x"] the loop consumes the comma and "x", leaving the bracket for this test.
    if (!in.take(']'))
        return false;
    out = {numbers[0], numbers[1], numbers[2]};
    return true;
}
