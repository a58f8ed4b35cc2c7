#pragma once
// The JSON summary of a run that --report writes: the run's result and
// totals, and one entry per song played.
#include <string>

#include <nlohmann/json.hpp>

class RunRecorder;

// The summary. `result` is "win", "fail" or "error"; `message` (for an
// error) names the file and the reason. Callers may add members.
nlohmann::json runReport(const RunRecorder& recorder, const std::string& result, const std::string& message);

// Points as a whole number for the report. A float past the range of
// long long (or NaN) has no integer value: it is clamped (NaN reads 0) rather
// than converted with undefined behaviour.
long long reportPoints(float points);

// Writes `text` to `path`, or to stdout for "-"; false when the file cannot be written.
bool writeRunReport(const std::string& path, const std::string& text);
