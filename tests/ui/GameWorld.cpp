/*
 * Gives each test its own data folder and engine, and runs the game frame by frame on demand. The
 * constructor copies the real tables and characters into the folder and adds empty backgrounds;
 * tests then write any audio they need before loading a scene that plays it. Time moves only when
 * frames are run, through frames() or runUntil() or by the engine directly.
 */
#include "ui/GameWorld.h"

#include <vector>

namespace {

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

// WAV numbers are little-endian, so the low byte goes first: 48000, or 0xBB80, is written as 80
// BB.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

platform::EngineConfig GameWorld::configFor(const TempFolder& folder) {
    platform::EngineConfig config;
    config.dataFolder = folder.path();
    config.headless = true;
    config.decodeOnWorker = false;
    return config;
}

// The data folder is declared before the engine, so it exists when configFor reads its path and
// outlives the engine on the way out.
GameWorld::GameWorld() : engine(configFor(data)) {
    const std::filesystem::path content = std::filesystem::path(SINGOFF_SOURCE_DIR) / "content";
    for (const char* folder : {"tables", "Enemy", "Animators"})
        copyFolder(content / folder, data.path() / folder);
    // Backgrounds without pictures, for every id a table may name: the tests look at the objects, not
    // the art.
    for (int id = 1; id <= 24; ++id)
        data.write("BG/BG_" + std::to_string(id) + ".json", R"({"layers": []})");
}

GameWorld::~GameWorld() = default;

void GameWorld::frames(int count) {
    for (int i = 0; i < count; ++i)
        engine.frame();
}

int GameWorld::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        engine.frame();
        // Checked after the frame, so success is 1 or more and callers can test for > 0.
        if (done())
            return i;
    }
    return -1;
}

void GameWorld::writeSilence(const std::string& relative, float seconds) {
    const std::filesystem::path file = data.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 48000;
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    // One channel of 16-bit samples takes 2 bytes a frame: 2 s is 96000 frames and 192000 bytes.
    const std::uint32_t bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 bytes of header and then the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

void GameWorld::writeSongAudio(const std::string& textName, bool voices) {
    writeSilence("Music/" + textName + ".wav", 2.0f);
    if (voices)
        writeSilence("Voices/" + textName + ".wav", 2.0f);
}
