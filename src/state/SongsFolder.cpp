#include "state/SongsFolder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "chart/ChartReader.h"
#include "platform/audio/AudioFile.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> FOLDER_CHART_SUFFIX = {"easy", "normal", "hard"};
// A song.json is a few lines; anything bigger is not one.
constexpr std::size_t SONG_JSON_MAX_BYTES = 64 * 1024;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// `text` when it has at most `characters` characters, else as many whole ones as leave room for "..."
// after them. Counts characters, not bytes: continuation bytes of UTF-8 (10xxxxxx) start none, so a
// cut never splits one.
std::string cutToCharacters(const std::string& text, std::size_t characters) {
    const std::size_t kept = characters > 3 ? characters - 3 : 0;
    std::size_t counted = 0, cut = text.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        if (counted == kept && cut == text.size())
            cut = at;
        if (++counted > characters)
            return text.substr(0, cut) + "...";
    }
    return text;
}

bool hidden(const fs::path& entry) {
    const std::string name = entry.filename().string();
    return name.empty() || name.front() == '.';
}

// The entries of a folder, sorted by name; an error names the folder.
std::vector<fs::path> listed(const fs::path& folder, std::string& problem) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        if (!hidden(it->path()))
            entries.push_back(it->path());
    if (error)
        problem = folder.string() + ": cannot be read (" + error.message() + ")";
    std::sort(entries.begin(), entries.end());
    return entries;
}

// How far into a file an MP3's first frame is looked for: rippers and broken taggers leave some
// kilobytes of other bytes ahead of it, which the decoder skips.
constexpr std::size_t MP3_SEARCH_BYTES = 64 * 1024;

// The length in bytes of the MPEG audio frame whose header starts at `at`, or 0 when no valid header
// starts there (free-format frames, whose length is not in their header, count as none). `version`
// and `rate` receive the header's version and rate bits, so a chain of frames can be checked to agree.
std::size_t mpegFrameLength(const unsigned char* at, int& version, int& rate) {
    if (at[0] != 0xFF || (at[1] & 0xE0) != 0xE0)
        return 0;
    version = (at[1] >> 3) & 3;         // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
    const int layer = (at[1] >> 1) & 3; // 1 layer III, 2 layer II, 3 layer I
    const int bitrateIndex = at[2] >> 4;
    rate = (at[2] >> 2) & 3;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rate == 3)
        return 0;
    static constexpr int KBPS[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2, 2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG 2, 2.5 layers II, III
    };
    static constexpr int HZ[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : layer == 3 ? 3 : 4;
    const long bitsPerSecond = KBPS[table][bitrateIndex] * 1000L;
    const long hz = HZ[mpeg1 ? 2 : version == 2 ? 1 : 0][rate];
    const long padding = (at[2] >> 1) & 1;
    if (layer == 3)
        return static_cast<std::size_t>((12 * bitsPerSecond / hz + padding) * 4);
    const long samples = layer == 1 && !mpeg1 ? 72 : 144;
    return static_cast<std::size_t>(samples * bitsPerSecond / hz + padding);
}

// Whether an MP3 stream starts somewhere in `bytes`: a frame header whose frame is followed by
// another of the same kind, as a chance pattern in other data almost never is.
bool holdsMp3Frames(const std::vector<unsigned char>& bytes) {
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
        int version = 0, rate = 0, nextVersion = 0, nextRate = 0;
        const std::size_t length = mpegFrameLength(bytes.data() + at, version, rate);
        if (length < 4 || at + length + 4 > bytes.size())
            continue;
        if (mpegFrameLength(bytes.data() + at + length, nextVersion, nextRate) > 0 &&
            nextVersion == version && nextRate == rate)
            return true;
    }
    return false;
}

// Whether the file starts as audio in a format the game plays: a WAV (RIFF, RF64), FLAC, Ogg
// (Vorbis, Opus) or MP3 (an ID3 tag or a frame, or frames after some other bytes) file. The full
// check (its header read through, its length, a file cut short) waits for the song to be played:
// opening an MP3 reads it all, and a scan must stay quick on a folder of hundreds. Nothing, with a
// notice, when it is not audio.
bool looksLikeAudio(const fs::path& file, std::vector<std::string>& notices) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> head{};
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (!in && got == 0) {
        notices.push_back(file.string() + (in.is_open() ? ": empty, not a playable audio file"
                                                        : ": cannot be read, not a playable audio file"));
        return false;
    }
    const auto starts = [&](std::string_view magic, std::size_t at = 0) {
        return got >= at + magic.size() &&
               std::equal(magic.begin(), magic.end(), head.begin() + static_cast<std::ptrdiff_t>(at),
                          [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
    };
    const bool wav = (starts("RIFF") || starts("RF64")) && starts("WAVE", 8);
    const bool mpegFrame = got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (wav || starts("fLaC") || starts("OggS") || starts("ID3") || mpegFrame)
        return true;
    std::vector<unsigned char> lead(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(got));
    lead.resize(MP3_SEARCH_BYTES);
    in.read(reinterpret_cast<char*>(lead.data() + got), static_cast<std::streamsize>(lead.size() - got));
    lead.resize(got + static_cast<std::size_t>(in.gcount()));
    if (holdsMp3Frames(lead))
        return true;
    notices.push_back(file.string() + ": not a playable audio file (" +
                      std::string(platform::AudioFile::NOT_AUDIO_DATA) + ")");
    return false;
}

// The charts a song folder brings for `names` (the audio's and the folder's names), each read
// through; a broken one is left out with a notice, and the chart maker fills its place.
std::array<std::string, 3> folderCharts(const fs::path& folder, const std::vector<std::string>& names,
                                        std::vector<std::string>& notices) {
    std::array<std::string, 3> charts;
    std::error_code error;
    for (std::size_t level = 0; level < charts.size(); ++level) {
        for (const std::string& name : names) {
            const fs::path chart = folder / (name + "-" + FOLDER_CHART_SUFFIX[level] + ".json");
            if (!fs::exists(chart, error))
                continue;
            if (auto read = readBattleChart(chart.string()); read)
                charts[level] = chart.string();
            else
                notices.push_back(read.error() + "; the " + FOLDER_CHART_SUFFIX[level] +
                                  " chart is made from the audio instead");
            break;
        }
    }
    return charts;
}

// Reads the members of a described record one by one, keeping those that read: a player's song.json
// with one member of the wrong type still gives the others. Each member that does not read is said.
class MemberByMember {
  public:
    explicit MemberByMember(const platform::Json& object) : object_(object) {}
    template <class T> void operator()(const char* name, T& field) {
        const auto member = object_.find(name);
        if (member == object_.end() || member->is_null())
            return;
        std::string path = name;
        T value = field;
        if (platform::Status read = platform::JsonField<T>::read(*member, value, path); read)
            field = std::move(value);
        else
            problems.push_back(read.error());
    }
    std::vector<std::string> problems;

  private:
    const platform::Json& object_;
};

// What song.json says, member by member; what does not read is left to the game's choice, with a
// notice.
SongDescription described(const fs::path& file, std::vector<std::string>& notices) {
    std::error_code error;
    if (!fs::exists(file, error))
        return {};
    auto text = platform::readTextFile(file.string(), SONG_JSON_MAX_BYTES);
    if (!text) {
        notices.push_back(text.error() + "; the song plays without it");
        return {};
    }
    auto json = platform::parseJson(*text);
    if (!json || !json->is_object()) {
        notices.push_back(file.string() + ": " + (json ? "not an object of song details" : json.error()) +
                          "; the song plays without it");
        return {};
    }
    SongDescription description;
    MemberByMember members(*json);
    describe(members, description);
    for (const std::string& problem : members.problems)
        notices.push_back(file.string() + ": " + problem + "; the song plays without it");
    if (!std::isfinite(description.bpm) || description.bpm < 0.0 || description.bpm > 400.0) {
        notices.push_back(file.string() + ": bpm " + std::to_string(description.bpm) +
                          " is not a tempo; the chart maker finds the song's own");
        description.bpm = 0.0;
    }
    return description;
}

// The audio file of a song folder: the one named as the folder if there is one, else the first.
std::optional<fs::path> folderAudio(const std::vector<fs::path>& entries, const fs::path& folder) {
    std::optional<fs::path> first;
    std::error_code error;
    for (const fs::path& entry : entries) {
        if (!hasAudioExtension(entry) || !fs::is_regular_file(entry, error))
            continue;
        if (entry.stem() == folder.filename())
            return entry;
        if (!first)
            first = entry;
    }
    return first;
}

// Whether `entry` is a link to the songs folder `itself` (resolved) or a folder holding it: read as
// a song folder it would list the whole folder again, as a song of its own.
bool linksBack(const fs::path& entry, const fs::path& itself) {
    std::error_code error;
    if (!fs::is_symlink(entry, error) || !fs::is_directory(entry, error))
        return false;
    const fs::path target = fs::canonical(entry, error);
    if (error || itself.empty())
        return false;
    return std::mismatch(target.begin(), target.end(), itself.begin(), itself.end()).first == target.end();
}

} // namespace

fs::path songsFolderIn(const fs::path& storeFolder) {
    return storeFolder / "songs";
}

bool hasAudioExtension(const fs::path& file) {
    const std::string extension = lowered(file.extension().string());
    for (const char* known : {".wav", ".flac", ".ogg", ".oga", ".opus", ".mp3"})
        if (extension == known)
            return true;
    return false;
}

std::optional<FolderSong> scanSongEntry(const fs::path& entry, std::vector<std::string>& notices) {
    std::error_code error;
    FolderSong song;
    song.key = entry.filename().string();
    if (fs::is_directory(entry, error)) {
        std::string problem;
        const std::vector<fs::path> inside = listed(entry, problem);
        if (!problem.empty()) {
            notices.push_back(problem);
            return std::nullopt;
        }
        const std::optional<fs::path> audio = folderAudio(inside, entry);
        if (!audio) {
            notices.push_back(entry.string() +
                              ": no audio file (WAV, FLAC, Ogg, Opus or MP3) in this song folder");
            return std::nullopt;
        }
        song.audio = audio->string();
        // An album dropped in whole would show as one song with no word of the rest.
        const auto others = std::count_if(inside.begin(), inside.end(), [&](const fs::path& file) {
            return file != *audio && hasAudioExtension(file) && fs::is_regular_file(file, error);
        });
        if (others > 0)
            notices.push_back(entry.string() + ": a song folder plays one audio file, " +
                              audio->filename().string() + "; " + std::to_string(others) +
                              " more in it are not played (put each song in the songs folder itself)");
        song.description = described(entry / "song.json", notices);
        std::vector<std::string> names{audio->stem().string()};
        if (entry.filename() != audio->stem())
            names.push_back(entry.filename().string());
        song.charts = folderCharts(entry, names, notices);
    } else if (fs::is_regular_file(entry, error)) {
        if (!hasAudioExtension(entry)) {
            notices.push_back(entry.string() +
                              ": not a song (WAV, FLAC, Ogg, Opus or MP3 files and song folders are)");
            return std::nullopt;
        }
        song.audio = entry.string();
    } else {
        // Gone since it was listed, a broken link, a device: nothing to play.
        notices.push_back(entry.string() +
                          ": cannot be read (gone, a broken link, or neither a file nor a folder)");
        return std::nullopt;
    }
    if (!looksLikeAudio(song.audio, notices))
        return std::nullopt;
    if (song.description.title.empty())
        song.description.title = fs::path(song.audio).stem().string();
    return song;
}

std::string rowTitle(const SongDescription& description, std::size_t characters) {
    return cutToCharacters(description.title + (description.artist.empty() ? "" : " - " + description.artist),
                           characters);
}

std::string noticeSummary(const std::vector<std::string>& notices, const std::string& folder,
                          std::size_t characters) {
    const std::string inside = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::string text;
    std::size_t shown = 0;
    for (; shown < notices.size(); ++shown) {
        std::string line = notices[shown];
        // The chart reader's notices start "chart FOLDER/...": the folder is cut wherever it starts early.
        for (std::size_t at = line.find(inside); !inside.empty() && at != std::string::npos && at < 8;
             at = line.find(inside))
            line.erase(at, inside.size());
        if (shown > 0 && text.size() + 1 + line.size() > characters)
            break;
        line = cutToCharacters(line, characters);
        text += (text.empty() ? "" : "\n") + line;
    }
    if (shown < notices.size())
        text += "\nand " + std::to_string(notices.size() - shown) + " more (the log lists every one)";
    return text;
}

SongsFolderScan scanSongsFolder(const fs::path& folder) {
    SongsFolderScan scan;
    scan.folder = folder.string();
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        scan.state = SongsFolderState::Missing;
        return scan;
    }
    if (!fs::is_directory(status)) {
        scan.state = SongsFolderState::NotAFolder;
        scan.notices.push_back(folder.string() + ": the songs folder is a file, not a folder");
        return scan;
    }
    std::string problem;
    const std::vector<fs::path> entries = listed(folder, problem);
    if (!problem.empty()) {
        scan.state = SongsFolderState::Unreadable;
        scan.notices.push_back(problem);
        return scan;
    }
    scan.state = SongsFolderState::Found;
    const fs::path itself = fs::weakly_canonical(folder, error);
    for (const fs::path& entry : entries) {
        if (linksBack(entry, itself)) {
            scan.notices.push_back(entry.string() +
                                   ": a link back to the songs folder or a folder holding it, not a song");
            continue;
        }
        if (auto song = scanSongEntry(entry, scan.notices))
            scan.songs.push_back(std::move(*song));
    }
    std::sort(scan.songs.begin(), scan.songs.end(), [](const FolderSong& a, const FolderSong& b) {
        const std::string left = lowered(a.description.title), right = lowered(b.description.title);
        return left != right ? left < right : a.key < b.key;
    });
    return scan;
}

SongsFolderScanner::~SongsFolderScanner() {
    join();
}

void SongsFolderScanner::join() {
    if (worker_.joinable())
        worker_.join();
}

void SongsFolderScanner::start(fs::path folder) {
    join();
    {
        std::lock_guard lock(mutex_);
        result_.reset();
    }
    running_ = true;
    worker_ = std::thread([this, folder = std::move(folder)] {
        SongsFolderScan scan = scanSongsFolder(folder);
        std::lock_guard lock(mutex_);
        result_ = std::move(scan);
    });
}

std::optional<SongsFolderScan> SongsFolderScanner::take() {
    std::lock_guard lock(mutex_);
    if (!result_)
        return std::nullopt;
    std::optional<SongsFolderScan> done = std::move(result_);
    result_.reset();
    running_ = false;
    return done;
}
