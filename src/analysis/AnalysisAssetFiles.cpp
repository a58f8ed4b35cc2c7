/*
 * Stores the three analysis assets as JSON files, one per asset, and reads them back. The
 * specializations at the top teach the platform's record reader and writer the curve types, and
 * the describe functions list the members each record holds. Saving turns a record into text,
 * writes it to a temporary file and renames that over the target. Loading checks the record, then
 * follows its stored reference by name, so notes bring in their peaks and peaks their bands.
 * Errors travel up as values, gaining file and member names on the way.
 */
#include "analysis/AnalysisAssetFiles.h"

#include "platform/files/TextFile.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/StoreFolder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>

using platform::Error;
using platform::Json;
using platform::JsonField;
using platform::Result;
using platform::Status;

// A key is written with only the members that differ from a recorded key's
// zeros, which keeps a song's band file to a few megabytes; an infinite
// tangent (a step key) is written as the text "Infinity", which JSON numbers cannot hold.
template <> struct platform::JsonField<CurveKey> {
    // Accepts the two texts writeFloat produces for an infinite value and passes anything else to
    // the float reader.
    static Status readTangent(const Json& value, float& out, std::string& path) {
        if (value.is_string() && (value == "Infinity" || value == "-Infinity")) {
            out = value == "Infinity" ? std::numeric_limits<float>::infinity()
                                      : -std::numeric_limits<float>::infinity();
            return {};
        }
        return JsonField<float>::read(value, out, path);
    }
    static Status read(const Json& value, CurveKey& key, std::string& path) {
        if (!value.is_object())
            return jsonTypeError(path, "a key object", value);
        // Filled in place of `key`, which is assigned only after all members have been read, so a
        // failure leaves the caller's key as it was. A member the file omits keeps its value from
        // this initializer.
        CurveKey read{};
        const std::size_t mark = path.size();
        struct Member {
            const char* name;
            float* field;
            bool tangent;
            bool required;
        };
        // The third column allows the infinity texts; the fourth makes a missing member an error.
        // Time and value are required because write() puts them in every key.
        const Member members[] = {
            {"time", &read.time, false, true},           {"value", &read.value, false, true},
            {"inTangent", &read.inTangent, true, false}, {"outTangent", &read.outTangent, true, false},
            {"inWeight", &read.inWeight, false, false},  {"outWeight", &read.outWeight, false, false}};
        for (const Member& m : members) {
            // The path is lengthened while a member is read, so that an error can name it, as in
            // ".time" after the key's own path. It is cut back to `mark` before a failure returns
            // too, since the string belongs to the caller.
            path += '.';
            path += m.name;
            const auto at = value.find(m.name);
            Status status;
            if (at == value.end())
                status = m.required ? Status(jsonError(path, "missing")) : Status();
            else
                status = m.tangent ? readTangent(*at, *m.field, path)
                                   : JsonField<float>::read(*at, *m.field, path);
            path.resize(mark);
            if (!status)
                return status;
        }
        key = read;
        return {};
    }
    static Json writeFloat(float value) {
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
        return static_cast<double>(value);
    }
    // For example, time 1.5, value 0.25, an outTangent of +infinity and zeros elsewhere give
    // {"time": 1.5, "value": 0.25, "outTangent": "Infinity"}.
    static Json write(const CurveKey& key) {
        Json object = Json::object();
        object["time"] = writeFloat(key.time);
        object["value"] = writeFloat(key.value);
        const std::pair<const char*, float> optional[] = {{"inTangent", key.inTangent},
                                                          {"outTangent", key.outTangent},
                                                          {"inWeight", key.inWeight},
                                                          {"outWeight", key.outWeight}};
        for (const auto& [name, field] : optional)
            if (field != 0.0f)
                object[name] = writeFloat(field);
        return object;
    }
};

template <> struct platform::JsonField<KeyCurve> {
    static Status read(const Json& value, KeyCurve& curve, std::string& path) {
        std::vector<CurveKey> keys;
        if (Status status = JsonField<std::vector<CurveKey>>::read(value, keys, path); !status)
            return status;
        // Starts at 1, so an empty list or a single key passes. The negated test rejects equal
        // times and also a NaN, for which a plain >= would be false. Times 0, 1, 1 fail at i = 2,
        // with "[2].time" in the error.
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (!(keys[i - 1].time < keys[i].time))
                return jsonError(path + "[" + std::to_string(i) + "].time",
                                 "keys must be in strictly rising time order");
        curve = KeyCurve(std::move(keys));
        return {};
    }
    static Json write(const KeyCurve& curve) { return JsonField<std::vector<CurveKey>>::write(curve.keys()); }
};

template <class T> struct platform::JsonField<std::optional<T>> {
    static Status read(const Json& value, std::optional<T>& out, std::string& path) {
        T read{};
        if (Status status = JsonField<T>::read(value, read, path); !status)
            return status;
        out = std::move(read);
        return {};
    }
    static Json write(const std::optional<T>& value) {
        return value ? JsonField<T>::write(*value) : Json(nullptr);
    }
};

// std::vector<bool> hands out proxies, not bool&, so it is read through a plain list.
template <> struct platform::JsonField<std::vector<bool>> {
    static Status read(const Json& value, std::vector<bool>& out, std::string& path) {
        std::vector<std::uint8_t> flags;
        if (!value.is_array())
            return jsonTypeError(path, "a list", value);
        for (std::size_t i = 0; i < value.size(); ++i) {
            bool flag = false;
            std::string at = path + "[" + std::to_string(i) + "]";
            if (Status status = JsonField<bool>::read(value[i], flag, at); !status)
                return status;
            flags.push_back(flag);
        }
        // Reached only when every entry was read as a bool, so `out` is replaced whole or not at
        // all.
        out.assign(flags.begin(), flags.end());
        return {};
    }
    static Json write(const std::vector<bool>& value) {
        Json list = Json::array();
        for (bool flag : value)
            list.push_back(flag);
        return list;
    }
};

// One list serves both reading and writing, with the template parameter standing for either side.
// The texts are the member names in the file, so changing one means files already saved no longer
// match.
template <class Fields> void describe(Fields& f, SO_Bands& a) {
    f("audioSourceName", a.audioSourceName);
    f("originalDuration", a.originalDuration);
    f("encodingProgress", a.encodingProgress);
    f("bands", a.bands);
    f("smooth", a.smooth);
    f("initSpeed", a.initSpeed);
    f("accelerator", a.accelerator);
    f("originalBands", a.originalBands);
    f("smoothedBands", a.smoothedBands);
}

// The reference to the band asset is read and written by name, beside these.
template <class Fields> void describe(Fields& f, SO_Peaks& a) {
    f("enables", a.enables);
    f("minPeakValues", a.minPeakValues);
    f("peaks", a.peaks);
    f("countPeaks", a.countPeaks);
    f("totalPeaks", a.totalPeaks);
    f("mostPeaksInABand", a.mostPeaksInABand);
    f("bandWithMostPeaks", a.bandWithMostPeaks);
}

template <class Fields> void describe(Fields& f, SO_Notes& a) {
    f("notes", a.notes);
    f("baseBand", a.baseBand);
    f("bpm", a.bpm);
    f("fillTheGap", a.fillTheGap);
    f("minInterval", a.minInterval);
    f("avgInterval", a.avgInterval);
    f("notesGraph", a.notesGraph);
}

namespace {
// Band files of long songs run to tens of megabytes; the ceiling still stops a
// stray huge file from being read whole.
constexpr platform::JsonLimits ASSET_LIMITS{.maxBytes = std::size_t{512} << 20, .maxDepth = 16};

// A file written beside its target, not yet in its place.
struct PendingFile {
    std::string temporary;
    std::string target;
};

// On success the file is complete but still under its temporary name; the caller must hand the
// result to replace() or discard().
Result<PendingFile> writeTemporary(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    if (ec)
        return Error{path + ": cannot create its folder (" + ec.message() + ")"};
    // The temporary lies in the target's own folder, so the rename can replace the file in one
    // step without crossing file systems. The process id keeps two running programs apart:
    // song.json in process 4242 is written as song.json.tmp-4242.
    PendingFile pending{path + ".tmp-" + std::to_string(::getpid()), path};
    std::FILE* file = std::fopen(pending.temporary.c_str(), "wb");
    if (!file)
        return Error{path + ": cannot be written (" + std::strerror(errno) + ")"};
    // fflush hands the C library's buffer to the system, and fsync asks the system to put it on
    // disk. Both come before the rename; otherwise a crash could leave the target's name on a file
    // whose contents never arrived.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // Closed in a statement of its own, so a failed write above still releases the file. Closing
    // can itself report a write error, which counts as a failure too.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        fs::remove(pending.temporary, ec);
        return Error{path + ": cannot be written (disk full or read-only?)"};
    }
    return pending;
}

void discard(const PendingFile& pending) {
    std::error_code ignored;
    std::filesystem::remove(pending.temporary, ignored);
}

// Renames the written file over its target: readers see the old file or the new one, never a part.
Status replace(const PendingFile& pending) {
    std::error_code ec;
    std::filesystem::rename(pending.temporary, pending.target, ec);
    if (!ec)
        return {};
    // Without this a failed rename would leave the temporary lying beside the target.
    discard(pending);
    return Error{pending.target + ": cannot be replaced (" + ec.message() + ")"};
}

// A file's JSON object, or the error with the file's path in front.
Result<Json> readObject(const std::string& path) {
    Result<std::string> text = platform::readTextFile(path, ASSET_LIMITS.maxBytes);
    if (!text)
        return Error{text.error()};
    Result<Json> json = platform::parseJson(*text, ASSET_LIMITS);
    if (!json)
        return Error{path + ": " + json.error()};
    if (!json->is_object())
        return Error{path + ": " + platform::jsonTypeError("", "an object", *json).message};
    return json;
}

// The asset's name is its file's name, so it is not stored inside.
template <class Asset>
Result<std::shared_ptr<Asset>> readAsset(const std::string& path, const std::string& name,
                                         const Json& object) {
    Result<Asset> asset = platform::readRecord<Asset>(object);
    if (!asset)
        return Error{path + ": " + asset.error()};
    asset->name = name;
    return std::make_shared<Asset>(std::move(*asset));
}

// The name stored under `member`, or an error naming it.
Result<std::string> referenceOf(const std::string& path, const Json& object, const char* member) {
    // A null, which writeAsset stores for an asset without its source, is not a string and is
    // refused here, so such a file can be saved but not loaded.
    const auto at = object.find(member);
    if (at == object.end() || !at->is_string())
        return Error{path + ": " + member + ": expected the name of an asset" +
                     (at == object.end() ? ", found nothing" : ", found " + std::string(at->type_name()))};
    return at->get<std::string>();
}

// For example, 7 enables beside 8 peak curves give "enables: 7 entries, expected 8 (one per peak
// curve)" after the path.
Status checkSize(const std::string& path, const char* member, std::size_t size, std::size_t expected) {
    if (size == expected)
        return {};
    return Error{path + ": " + member + ": " + std::to_string(size) + " entries, expected " +
                 std::to_string(expected) + " (one per peak curve)"};
}
} // namespace

std::string AnalysisAssetFiles::DefaultFolder() {
    return (std::filesystem::path(platform::defaultStoreFolder()) / "analysis").string();
}

Result<std::string> AnalysisAssetFiles::PathOf(const std::string& name) const {
    // Names come from song files and from references inside asset files: never let one leave the folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name.find('\0') != std::string::npos)
        return Error{"'" + name + "' is not a valid analysis asset name"};
    // The extension is appended as text, so a dot in a name is kept: "song.v2" becomes
    // "song.v2.json".
    return (std::filesystem::path(folder_) / (name + ".json")).string();
}

namespace {
// The file of an asset, written but not yet in place.
template <class Asset>
Result<PendingFile> writeAsset(const AnalysisAssetFiles& files, const Asset& asset,
                               const char* referenceMember, const std::string* reference) {
    Result<std::string> path = files.PathOf(asset.name);
    if (!path)
        return Error{path.error()};
    Json object = platform::writeRecord(asset);
    // Bands pass no member name and get no reference at all. For the others the source's name is
    // stored as text, or null when there is no source.
    if (referenceMember)
        object[referenceMember] = reference ? Json(*reference) : Json(nullptr);
    return writeTemporary(*path, platform::jsonText(object));
}

Result<PendingFile> writeBands(const AnalysisAssetFiles& files, const SO_Bands& asset) {
    return writeAsset(files, asset, nullptr, nullptr);
}

Result<PendingFile> writePeaks(const AnalysisAssetFiles& files, const SO_Peaks& asset) {
    // The pointer is to the name inside the bands asset itself and is needed only during this
    // call. Just the name is stored; the bands are not saved along with the peaks.
    return writeAsset(files, asset, "bandsData", asset.bandsData ? &asset.bandsData->name : nullptr);
}

Result<PendingFile> writeNotes(const AnalysisAssetFiles& files, const SO_Notes& asset) {
    return writeAsset(files, asset, "peaksData", asset.peaksData ? &asset.peaksData->name : nullptr);
}

Status placed(Result<PendingFile> written) {
    return written ? replace(*written) : Status(Error{written.error()});
}
} // namespace

Status AnalysisAssetFiles::SaveBands(const SO_Bands& asset) const {
    return placed(writeBands(*this, asset));
}

Status AnalysisAssetFiles::SavePeaks(const SO_Peaks& asset) const {
    return placed(writePeaks(*this, asset));
}

Status AnalysisAssetFiles::SaveNotes(const SO_Notes& asset) const {
    return placed(writeNotes(*this, asset));
}

// References are stored by name, so it is peaks.bandsData and notes.peaksData, not the other
// arguments, that decide which files a later load opens.
Status AnalysisAssetFiles::SaveAll(const SO_Bands& bands, const SO_Peaks& peaks,
                                   const SO_Notes& notes) const {
    // All three are written before any replaces its old file, so a failure leaves the old set whole.
    std::vector<PendingFile> written;
    const auto keep = [&](Result<PendingFile> file) {
        if (file)
            written.push_back(std::move(*file));
        return file ? Status() : Status(Error{file.error()});
    };
    Status status = keep(writeBands(*this, bands));
    if (status)
        status = keep(writePeaks(*this, peaks));
    if (status)
        status = keep(writeNotes(*this, notes));
    // Runs after a failure as well, because temporaries already written must be removed. Renames
    // follow the order of writing: bands, peaks, notes. If one fails, status turns false and the
    // files after it are discarded.
    for (const PendingFile& file : written) {
        if (!status)
            discard(file);
        else
            status = replace(file);
    }
    return status;
}

namespace {
// One asset file read: where it lies, its JSON object (for the references) and the asset.
template <class Asset> struct LoadedFile {
    std::string path;
    // Kept after the asset is made, because the record holds no reference and the peaks and notes
    // loaders still need its name.
    Json object;
    std::shared_ptr<Asset> asset;
};

template <class Asset>
Result<LoadedFile<Asset>> loadFile(const AnalysisAssetFiles& files, const std::string& name) {
    // The common start of the three loads: name to path, path to JSON, JSON to asset, stopping at
    // the first error. Following the reference is left to the caller.
    Result<std::string> path = files.PathOf(name);
    if (!path)
        return Error{path.error()};
    Result<Json> object = readObject(*path);
    if (!object)
        return Error{object.error()};
    Result<std::shared_ptr<Asset>> asset = readAsset<Asset>(*path, name, *object);
    if (!asset)
        return Error{asset.error()};
    return LoadedFile<Asset>{std::move(*path), std::move(*object), std::move(*asset)};
}
} // namespace

Result<std::shared_ptr<SO_Bands>> AnalysisAssetFiles::LoadBands(const std::string& name) const {
    Result<LoadedFile<SO_Bands>> file = loadFile<SO_Bands>(*this, name);
    if (!file)
        return Error{file.error()};
    return file->asset;
}

Result<std::shared_ptr<SO_Peaks>> AnalysisAssetFiles::LoadPeaks(const std::string& name) const {
    Result<LoadedFile<SO_Peaks>> file = loadFile<SO_Peaks>(*this, name);
    if (!file)
        return Error{file.error()};
    SO_Peaks& peaks = *file->asset;
    const std::size_t bands = peaks.peaks.size();
    // The list is built with all three checks done, and the loop returns the first failure in this
    // order. This comes before the bands are read, so a malformed peaks file costs no second load.
    // Code that indexes these lists by peak curve can rely on equal lengths.
    for (Status status : {checkSize(file->path, "enables", peaks.enables.size(), bands),
                          checkSize(file->path, "minPeakValues", peaks.minPeakValues.size(), bands),
                          checkSize(file->path, "countPeaks", peaks.countPeaks.size(), bands)})
        if (!status)
            return Error{status.error()};
    Result<std::string> reference = referenceOf(file->path, file->object, "bandsData");
    if (!reference)
        return Error{reference.error()};
    Result<std::shared_ptr<SO_Bands>> source = LoadBands(*reference);
    if (!source)
        return Error{file->path + ": bandsData: " + source.error()};
    peaks.bandsData = std::move(*source);
    return file->asset;
}

Result<std::shared_ptr<SO_Notes>> AnalysisAssetFiles::LoadNotes(const std::string& name) const {
    Result<LoadedFile<SO_Notes>> file = loadFile<SO_Notes>(*this, name);
    if (!file)
        return Error{file.error()};
    Result<std::string> reference = referenceOf(file->path, file->object, "peaksData");
    if (!reference)
        return Error{reference.error()};
    // LoadPeaks in turn loads the bands, so one call gives the whole chain. Nothing is cached
    // here: each load reads the files afresh and returns new objects, even for a source that two
    // assets share.
    Result<std::shared_ptr<SO_Peaks>> source = LoadPeaks(*reference);
    // Errors nest: a failure in the bands file reads as the notes path, peaksData, the peaks path,
    // bandsData, then the message from the bands file.
    if (!source)
        return Error{file->path + ": peaksData: " + source.error()};
    file->asset->peaksData = std::move(*source);
    return file->asset;
}
