#pragma once
// The one game-state object of the run: the selection, the loaded chart, the
// current song's assets, the content tables, the save data, and the registry
// of the other long-lived components. It survives every scene change; a copy
// made when its scene is entered again removes itself.
#include "chart/BattleChart.h"
#include "chart/ChartReader.h"
#include "chart/Version4Chart.h"
#include "platform/core/Ref.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/CharacterTraits.h"
#include "state/ContentNames.h"
#include "state/DIFFICULT.h"
#include "state/DataBackground.h"
#include "state/DataConfig.h"
#include "state/DataConversation.h"
#include "state/DataEnemyInfor.h"
#include "state/DataIcon.h"
#include "state/DataSong.h"
#include "state/DataStoryNew.h"
#include "state/DataStorySave.h"
#include "state/Data_User.h"
#include "state/ID_MODE.h"
#include "state/ID_Scene.h"
#include "state/List_Data_Song.h"
#include "state/SongsFolder.h"
#include "state/TypeForPlaying.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct AudioClip;
struct Picture;
class SceneObject;
} // namespace platform

class IAdvertRequests;
class IFreePlayList;
class IFreePlayPanel;
class IHomeMenu;
class ISceneLoader;
class ISoundManager;
class Run;
struct OwnSong;
struct ContentTables;
namespace platform {
class PreferenceStore;
}

class ObjectPooling : public platform::Component {
  public:
    ObjectPooling();
    ~ObjectPooling() override;

    // The game-state object; empty until the first one is created.
    static platform::Ref<ObjectPooling> THIS;
    // Registry of the long-lived components, each set by the component itself.
    // The slots are weak: they read as empty once their component is gone.
    // The scene loader (implements ISceneLoader).
    static platform::Ref<platform::Component> LoadingScene;
    // The home menu of the current home scene (implements IHomeMenu).
    static platform::Ref<platform::Component> MenuHome;
    // The advert manager (implements IAdvertRequests).
    static platform::Ref<platform::Component> advertManager;
    // The analytics component; nothing reads it.
    static platform::Ref<platform::Component> analytics;
    // The sound manager (implements ISoundManager).
    static platform::Ref<platform::Component> soundManager;

    // The registry slots as the calls the game state makes on them; nullptr
    // while a slot is empty, so those calls do nothing until the part exists.
    static ISceneLoader* sceneLoader();
    static IHomeMenu* homeMenu();
    static IAdvertRequests* adverts();
    static ISoundManager* sounds();

    // Coins a free-play song costs to unlock for good.
    static constexpr int CoinUnlockPrice = 200;

    // Which panel the home scene opens when next entered; Story marks a song started from a menu.
    ID_Scene idScene = ID_Scene::None;
    // Development switch: the player cannot lose and free play shows every song unlocked.
    bool cheat = false;
    // False while LoadDataSong runs; the loader waits for true.
    bool isReady = false;
    // A restart from the fail popup; the opening dialogue is skipped.
    bool isRestart = false;
    // The chart of the selected song in the battle form.
    RootBattle dataRootBattleSelect;
    // The chart of the selected song in the version-4 form.
    Version4::Root dataRootBattleSelectVer4;
    // Opponent of the current song.
    ID_ENEMY idEnemy = ID_ENEMY::None;
    // Music and vocal tracks of the current song, filled by the loader.
    std::shared_ptr<const platform::AudioClip> acMusicCache;
    std::shared_ptr<const platform::AudioClip> acVoiceCache;
    std::shared_ptr<const platform::AudioClip> acVoicespCache;
    // The player's own song in play, from an audio file; null for a song of the table.
    std::shared_ptr<const OwnSong> ownSong;
    // The opponent its song.json named; None for its host song's.
    ID_ENEMY ownSongOpponent = ID_ENEMY::None;
    // A songs-folder song picked in free play, waiting for the loader to make it ready (decode
    // and chart it); cleared once it plays.
    std::optional<FolderSong> pendingFolderSong;
    // Whether that preparation makes its charts afresh ("Regenerate charts").
    bool regenerateFolderSong = false;
    // The songs-folder song picked in the free-play list (its key), for the free-play panel to start.
    std::string ownSongSelected;
    // The opponent's BaseEnemy component, made by the loader under this object.
    platform::Ref<platform::Component> enemyCache;
    // The background instance, made by the loader under this object.
    platform::Ref<platform::SceneObject> bgCache;
    DIFFICULT typeDifficult = DIFFICULT::easy;
    ID_STORY idStory = ID_STORY::None;
    // The current song.
    ID_MUSIC iD_MUSIC = ID_MUSIC::None;
    // Vocal id of the last song chosen in the song shop; nothing reads it.
    ID_MUSIC iD_VOICES = ID_MUSIC::None;
    ID_MODE iD_MODE = ID_MODE::Mode_1;
    // Development switch forcing the three test ids below.
    bool isTest = false;
    // Song LoadDataSong loads whatever it is asked for, with isTest.
    ID_MUSIC iD_MUSIC_Test = ID_MUSIC::None;
    // Background GetIDBg returns, with isTest.
    ID_BG idBg_Test = ID_BG::None;
    // Opponent GetIDEnemy() returns, with isTest.
    ID_ENEMY idEnemy_Test = ID_ENEMY::None;
    // Track list of the story being played, in play order.
    std::vector<ID_MUSIC> listMusics;
    // Score carried from one song of a story to the next.
    float m_Score = 0;
    // The user record, saved under "DATA_USER".
    Data_User m_dataUser;
    // The song-shop catalogue; a purchase changes an entry's type_Unlock.
    std::vector<Data_Song> listDataSong;
    // The catalogue as saved under "DATA_MUSIC".
    List_Data_Song m_dataSong;
    // Content tables; never changed.
    DataBackground dataBackground;
    DataConfig m_DataConfig;
    DataSong dataSong;
    DataConversation conversationData;
    DataEnemyInfor dataEnemyInfor;
    CharacterTraits characterTraits;
    DataIcon dataIcon;
    DataStoryNew dataStory;
    // Story progress, saved under "DATA_STORY".
    DataStorySave dataStorySave;
    TypeForPlaying typeForPlaying = TypeForPlaying::Tutorial;
    // Song-table position a free-play unlock or one-time play is pending for.
    std::int32_t songSelectedToUnlock = -1;
    // Song-table position of the free-play song being played; suffix of its "HIGHSCORESONG" key.
    std::int32_t songSelectedToPlay = -1;
    // Text names of ids, for chart files and asset addresses.
    ContentNames contentNames;
    // Why the last LoadDataSong found no chart (empty when it did), so the
    // song screen can tell the player instead of waiting for notes that never come.
    std::string lastChartError;
    // The chart file the current notes came from, for messages about them.
    std::string chartSource;

    // Becomes THIS (or removes a copy), reads the content from the data folder,
    // restores the saves and switches the diagnostic log off.
    void awake() override;
    void onDestroy() override;
    // Tells the player, once per new reason, that progress cannot be saved.
    void update() override;

    // Restores the saved records, or saves the authored ones on the first run.
    void LoadDataFirst();
    // Writes m_dataUser under "DATA_USER" and flushes.
    void SaveDataUser();
    // Writes the catalogue under "DATA_MUSIC" and flushes.
    void SaveDataSong();
    // Writes dataStorySave under "DATA_STORY" and flushes.
    void SaveDataStory();
    // Makes every change to the store durable now (coins, unlocks, best scores).
    void flushStore();
    // Writes story progress under "DATA_STORY" into prefs and flushes it.
    static void WriteStorySave(platform::PreferenceStore& prefs, const DataStorySave& save);
    // Flushes prefs; a failed write stays pending for the next flush and the
    // player is told why.
    static void FlushStore(platform::PreferenceStore& prefs);

    // The run being played; every start and advance of a song goes through it.
    Run& run();

    // Reads the chart of idMusic at type_Difficult into the slot of its form.
    void LoadDataSong(ID_MUSIC idMusic, DIFFICULT type_Difficult);
    // Reads the chart file at path, in the form of idMusic, in place of the song's own.
    void LoadChartFile(const std::string& path, ID_MUSIC idMusic);
    // Text name of a song, character, story or background id.
    template <class Id> std::string textName(Id id) const { return contentNames.textName(id); }
    // The chart file suffix: "-hard" for 3, "-normal" for 2, "-easy" otherwise.
    static std::string GetDifficult(DIFFICULT type_Difficult);
    // Background of the current song.
    ID_BG GetIDBg() const;
    // Opponent of the current song.
    ID_ENEMY GetIDEnemy() const;
    // Opponent of findByMusic (the test switch is not consulted).
    ID_ENEMY GetIDEnemy(ID_MUSIC findByMusic) const;
    // Whether the current song is the last track of the current story.
    bool IsLastSong() const;

    // Starts the free-play song at table position index, after an interstitial.
    void SelectSong(int index);
    // Starts the songs-folder song with `key` the same way.
    void SelectOwnSong(const std::string& key);
    // Unlocks the free-play song at index for CoinUnlockPrice coins, if there are enough.
    void CoinUnLockSong(int index);
    // Marks songSelectedToUnlock unlocked and redraws the free-play list.
    void CallbackUnLockSong();
    // Asks for a rewarded advert to play the locked song at index once.
    void AdsPlayOneTime(int index);
    // Reward of the one-time play: starts songSelectedToUnlock without unlocking it.
    void CallBackPlayOneTime();

    // Told the dialogue frame picture once it is available.
    using PictureCallback = std::function<void(std::shared_ptr<const platform::Picture>)>;
    // Fetches the dialogue frame picture of a story and hands it to callback.
    void LoadIconStory(ID_STORY enumObject, PictureCallback callback);
    // The waiting sequence behind LoadIconStory.
    platform::Sequence DelaySpriteStory(ID_STORY enumObject, PictureCallback callback);

  private:
    std::unique_ptr<Run> run_;
    void takeContent(ContentTables content);
    void takeChart(ID_MUSIC idMusic, platform::Result<LoadedChart> chart);
    template <class Record, class Repair> bool restore(const char* key, Record& into, Repair repair);
    void keepAside(const std::string& key, const platform::PreferenceValue& original, const std::string& why);
    void restoreShopCatalogue(bool saveMissing);
    void addMissingStories(const DataStorySave& authored);
    void repairCounters();
    void tellSaveProblem();
    static IFreePlayPanel* freePlayPanel();
    static IFreePlayList* freePlayList();

    // The first-run records were read, so missing records may be saved from them.
    bool firstRunRead_ = false;
    // The save problem the player was last told about.
    std::string shownSaveProblem_;
};
