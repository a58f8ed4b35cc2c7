/*
 * Reads charts of both forms from text or from a file into their records. The public functions
 * only fix the record type; readChart loads the text and parseChart turns it into records, by
 * streaming first and through a JSON document if that gives nothing. readChartFor builds the path
 * and picks the form. Failures come back as an error in the result.
 */
#include "chart/ChartReader.h"

#include "chart/ChartJson.h"
#include "chart/ChartPath.h"
#include "platform/files/TextFile.h"

#include <optional>

namespace {
// Root sets the record type for both roads, so they fill the same structure. sourceName is used
// only in messages, as in "chart abc.json: reason".
template <class Root> platform::Result<Root> parseChart(std::string_view text, std::string_view sourceName) {
    const auto fail = [&](const std::string& reason) {
        return platform::Error{"chart " + std::string(sourceName) + ": " + reason};
    };
    // Straight into the records; a chart the fast road does not take (and every
    // broken one) goes through the document, which says what is wrong.
    if (text.size() <= CHART_JSON_LIMITS.maxBytes &&
        platform::jsonNestingDepth(text, CHART_JSON_LIMITS.maxDepth) <= CHART_JSON_LIMITS.maxDepth)
        if (std::optional<Root> streamed = platform::streamRecord<Root>(text))
            return std::move(*streamed);
    // Text over the size or depth limit skipped the streaming above and comes here under the same
    // limits. The size was tested first, so oversized text was not scanned for its depth.
    platform::Result<platform::Json> json = platform::parseJson(text, CHART_JSON_LIMITS);
    if (!json)
        return fail(json.error());
    // Valid JSON can still be a list or a bare number; this is caught before the record is read,
    // for a message that names the type found.
    if (!json->is_object()) {
        return fail(std::string("not a chart: the document is ") +
                    (json->is_number() ? "number" : json->type_name()) + ", expected an object");
    }
    platform::Result<Root> root = platform::readRecord<Root>(*json);
    if (!root)
        return fail(root.error());
    return root;
}

template <class Root> platform::Result<Root> readChart(const std::string& path) {
    // The byte limit is already given to the file read, ahead of the parser's own check.
    platform::Result<std::string> text = platform::readTextFile(path, CHART_JSON_LIMITS.maxBytes);
    if (!text)
        return platform::Error{"chart " + text.error()};
    return parseChart<Root>(*text, path);
}
} // namespace

platform::Result<RootBattle> parseBattleChart(std::string_view text, std::string_view sourceName) {
    return parseChart<RootBattle>(text, sourceName);
}

platform::Result<Version4::Root> parseVersion4Chart(std::string_view text, std::string_view sourceName) {
    return parseChart<Version4::Root>(text, sourceName);
}

platform::Result<RootBattle> readBattleChart(const std::string& path) {
    return readChart<RootBattle>(path);
}

platform::Result<Version4::Root> readVersion4Chart(const std::string& path) {
    return readChart<Version4::Root>(path);
}

// The song id alone decides which type the LoadedChart holds: 24 gives a Version4::Root, 5 a
// RootBattle. A file in the other form is not retried.
platform::Result<LoadedChart> readChartFor(std::string_view dataFolder, int idMusic,
                                           std::string_view songName, std::string_view difficultySuffix) {
    const std::string path = chartPath(dataFolder, songName, difficultySuffix);
    if (usesVersion4Form(idMusic)) {
        platform::Result<Version4::Root> root = readVersion4Chart(path);
        // The two results have different value types, so the error is wrapped anew with its text
        // unchanged.
        if (!root)
            return platform::Error{root.error()};
        return LoadedChart{std::move(*root)};
    }
    platform::Result<RootBattle> root = readBattleChart(path);
    if (!root)
        return platform::Error{root.error()};
    return LoadedChart{std::move(*root)};
}
