/*
 * Builds a playable copy of the game in temporary folders and steps it frame by frame, so a test
 * can press real buttons and watch the result. The constructor fills the data folder, then makes
 * the session on the engine; nothing moves until runUntil runs frames, and the await methods are
 * conditions passed to it. Taps go through findButton and tapButton and report failure as false,
 * so steps can be chained with &&. The save lives in its own folder and is read through the
 * engine's preferences.
 */
#include "HomeGame.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/engine/EngineConfig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_Battle.h"
#include "ui/UiTap.h"

namespace fs = std::filesystem;

namespace {

// Seconds of music of every short song: the last arrow has left its receptor
// (and scored) a good while before the end-of-song check, a second before this.
constexpr float SONG_SECONDS = 5.0f;

// The caller's adjustments run last, so they can override the values set here.
platform::EngineConfig configFor(const TempFolder& data,
                                 const std::function<void(platform::EngineConfig&)>& adjust) {
    platform::EngineConfig config;
    config.dataFolder = data.path();
    config.headless = true;
    config.decodeOnWorker = false;
    if (adjust)
        adjust(config);
    return config;
}

CommandLine optionsFor(const fs::path& store) {
    CommandLine options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = store.string();
    return options;
}

void writeSilence(const fs::path& file, float seconds) {
    fs::create_directories(file.parent_path());
    const std::uint32_t rate = 22050;
    // One channel of 16-bit samples takes two bytes a sample: 5 s at 22050 Hz is 110250 samples,
    // or 220500 bytes.
    const auto bytes = static_cast<std::uint32_t>(seconds * static_cast<float>(rate)) * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the low byte goes out first: 22050 (0x5622) in four bytes
    // is 22 56 00 00.
    auto put = [&out](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes, then the samples.
    put(36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    // A 16-byte format block: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(bytes, 4);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Eight player notes, one per lane in turn, with the opponent answering each.
std::string shortChart(const std::string& name) {
    nlohmann::json player = nlohmann::json::array();
    nlohmann::json opponent = nlohmann::json::array();
    // Times are in milliseconds. The player's notes run from 600 to 2700 and each answer comes 150
    // later, one lane on: for i = 5 the player has 2100 in lane 1, the opponent 2250 in lane 2.
    // The last, at 2850, leaves over two seconds of the music.
    for (int i = 0; i < 8; ++i) {
        player.push_back({600 + 300 * i, i % 4, 0});
        opponent.push_back({750 + 300 * i, (i + 1) % 4, 0});
    }
    nlohmann::json song{{"song", name}, {"bpm", 120}, {"needsVoices", true}, {"speed", 1.0}};
    song["notes"] = {
        {{"lengthInSteps", 16}, {"bpm", 120}, {"mustHitSection", true}, {"sectionNotes", player}},
        {{"lengthInSteps", 16}, {"bpm", 120}, {"mustHitSection", false}, {"sectionNotes", opponent}}};
    return nlohmann::json{{"song", song}}.dump();
}

} // namespace

// The engine takes its path from `data`, so that folder must be declared before it. `session_` is
// declared last and is therefore destroyed first, while the engine and both folders still exist.
HomeGame::HomeGame(bool firstRun, const std::function<void(CommandLine&)>& options,
                   const std::function<void(platform::EngineConfig&)>& config)
    : engine(configFor(data, config)) {
    const fs::path real = SINGOFF_DATA_DIR;
    // Data, Music and Voices are not linked: the short songs are written there, and through a link
    // they would land in the real data folder.
    for (const char* folder : {"Animators", "BG", "Conversation", "Enemy", "Sounds", "art", "tables"})
        fs::create_directory_symlink(real / folder, data.path() / folder);
    writeShortSongs();
    CommandLine commandLine = optionsFor(store.path());
    if (options)
        options(commandLine);
    session_ = std::make_unique<GameSession>(engine, commandLine);
    // No advert ever fills: the menu flows lead on one frame after each
    // interstitial request, with no card over the buttons they press.
    platform::HouseAdvertService::find(engine)->setFault(platform::AdvertFault::NoFill);
    // Set before the first frame runs, so the boot already sees a save that is past its first
    // gameplay scene.
    if (!firstRun)
        engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
}

// Defined here because destroying the unique_ptr needs the full GameSession type, which the header
// only declares.
HomeGame::~HomeGame() = default;

void HomeGame::writeShortSongs() {
    std::ifstream file(fs::path(SINGOFF_DATA_DIR) / "tables" / "names.json");
    const auto names = nlohmann::json::parse(file, nullptr, false);
    for (const auto& entry : names["songs"]) {
        const std::string name = entry.value("textName", "");
        writeSilence(data.path() / "Music" / (name + ".wav"), SONG_SECONDS);
        writeSilence(data.path() / "Voices" / (name + ".wav"), SONG_SECONDS);
        // The three difficulties share one chart, so they differ only in what the game itself
        // makes of the difficulty.
        for (const char* difficulty : {"-easy", "-normal", "-hard"})
            data.write("Data/" + name + difficulty + ".json", shortChart(name));
    }
}

// One second is 60 frames, so the default 30 s allows 1800. The condition is asked after each
// frame, never before the first, so one that already holds still costs a frame.
bool HomeGame::runUntil(const std::function<bool()>& done, float seconds) {
    const auto frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
        engine.frame();
        if (done())
            return true;
    }
    return false;
}

// The pointers are fetched again on each frame because the overlay and the menu may not exist yet.
// All the conditions must hold in the same frame.
bool HomeGame::awaitHome() {
    return runUntil([&] {
        const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
        const auto* home = ObjectPooling::MenuHome.as<MenuHome>().get();
        return loader != nullptr && home != nullptr && home->isOpen() && loader->cgThis->alpha == 0.0f &&
               engine.scenes().activeSceneName() == ObjectTag::Scene_Home;
    });
}

bool HomeGame::awaitWinPopup() {
    return runUntil([&] { return winPopup() != nullptr && winPopup()->isOpen(); });
}

// Dereferenced without a check, as in menu(): call these only once the boot has made the objects,
// for instance after awaitHome.
ObjectPooling& HomeGame::pool() const {
    return *ObjectPooling::THIS;
}
MenuHome& HomeGame::menu() const {
    return *ObjectPooling::MenuHome.as<MenuHome>();
}

// Looks the popup up anew on each call. Finding one does not mean it is showing, which is why
// awaitWinPopup also asks isOpen.
Popup_WinGame* HomeGame::winPopup() const {
    const auto popups = engine.findObjectsOfType<Popup_WinGame>();
    return popups.empty() ? nullptr : popups.front();
}

platform::Button* HomeGame::button(const std::string& path) const {
    return findButton(engine, path);
}

bool HomeGame::tap(const std::string& path) {
    platform::Button* target = button(path);
    return target != nullptr && tap(*target);
}

bool HomeGame::tap(platform::Button& target) {
    return tapButton(engine, target);
}

// Each step runs only if the one before it worked. The panel gets 60 frames to open, and a single
// tap on the previous-difficulty button has to land on hard. True means that start was tapped, not
// that the song has loaded.
bool HomeGame::startWeekOneOnHard() {
    return awaitHome() && tap("MenuHome/BtnStoryMode") &&
           runUntil([&] { return menu().uiBattle->isOpen(); }, 1) &&
           tap("UI_Battle/Frame/Difficult/BtnPreDifficult") &&
           menu().uiBattle->typeDifficult == DIFFICULT::hard && tap("UI_Battle/Frame/BtnStart");
}

bool HomeGame::tapWinHome() {
    return tapWin("btn_Home");
}

bool HomeGame::tapWin(const std::string& name) {
    Popup_WinGame* popup = winPopup();
    if (popup == nullptr)
        return false;
    // Searched from the popup's own object, so a button of the same name elsewhere is not picked
    // up.
    const platform::Ref<platform::SceneObject> found = popup->object().findChild("SafeArea/Buttons/" + name);
    auto* target = found ? found->getComponent<platform::Button>() : nullptr;
    return target != nullptr && tap(*target);
}

// Each key is read both as a number and as text, so a change in either form shows when two saves
// are compared. Absent keys leave no line, which keeps "never written" apart from a stored zero.
std::string HomeGame::saveText() const {
    const platform::PreferenceStore& prefs = engine.prefs();
    std::string text;
    const auto line = [&](const std::string& key) {
        if (!prefs.hasKey(key))
            return;
        text += key + "=" + std::to_string(prefs.getInt(key, -1)) + "/" + prefs.getString(key) + "\n";
    };
    for (const char* key :
         {ObjectTag::DATA_USER, ObjectTag::DATA_SONG, ObjectTag::DATA_STORY, ObjectTag::COIN,
          ObjectTag::FIRST_PLAY, ObjectTag::FIRST_PLAY_GAME, ObjectTag::FIRST_RATE, "SOUND"})
        line(key);
    // The song list comes from pool(), so the game must have booted before this is called.
    for (std::size_t position = 0; position < pool().dataSong.listSong.size(); ++position) {
        line(ObjectTag::songKey(static_cast<int>(position)));
        line(ObjectTag::highScoreSongKey(static_cast<int>(position)));
    }
    return text;
}
