// The game state's save data: restored once at creation, written after each change.
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/EnumJsonField.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/SavedValueChecks.h"

namespace {
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : ", ") + line;
    return text;
}
} // namespace

void ObjectPooling::LoadDataFirst() {
    platform::PreferenceStore& prefs = engine().prefs();
    const Data_User authoredUser = m_dataUser;
    const DataStorySave authoredStories = dataStorySave;
    // Authored records are written only where none is saved: a lost
    // FIRST_PLAY must not put a new player's progress over an old one's.
    const bool saveMissing = firstRunRead_;
    if (!saveMissing)
        platform::Log::problem("the first-run records cannot be read; progress is not saved until they can");

    if (restore(ObjectTag::DATA_USER, m_dataUser,
                [&](Data_User& user) { return repairSaved(user, authoredUser, dataSong); }))
        iD_MUSIC = m_dataUser.iD_MUSIC;
    else if (saveMissing && !prefs.hasKey(ObjectTag::DATA_USER))
        SaveDataUser();
    restoreShopCatalogue(saveMissing);
    if (!restore(ObjectTag::DATA_STORY, dataStorySave,
                 [&](DataStorySave& stories) { return repairSaved(stories, dataStory); }) &&
        saveMissing && !prefs.hasKey(ObjectTag::DATA_STORY))
        SaveDataStory();
    addMissingStories(authoredStories);
    repairCounters();
    if (!saveMissing)
        return;
    if (!prefs.hasKey(ObjectTag::SOUND))
        prefs.setInt(ObjectTag::SOUND, 1);
    // Written last: its presence promises that the three records exist.
    if (!prefs.hasKey(ObjectTag::FIRST_PLAY))
        prefs.setInt(ObjectTag::FIRST_PLAY, 1);
}

void ObjectPooling::SaveDataUser() {
    engine().prefs().setString(ObjectTag::DATA_USER, platform::recordText(m_dataUser));
    flushStore();
}

void ObjectPooling::SaveDataSong() {
    // The wrapper always carries the live catalogue, whoever saves.
    m_dataSong.listDataSong = listDataSong;
    engine().prefs().setString(ObjectTag::DATA_SONG, platform::recordText(m_dataSong));
    flushStore();
}

void ObjectPooling::SaveDataStory() {
    WriteStorySave(engine().prefs(), dataStorySave);
}

void ObjectPooling::WriteStorySave(platform::PreferenceStore& prefs, const DataStorySave& save) {
    prefs.setString(ObjectTag::DATA_STORY, platform::recordText(save));
    FlushStore(prefs);
}

// Progress is never silently replaced: an unreadable record leaves the
// authored one in memory, a record with values out of range has them reset,
// and in both cases the stored original is kept aside for a later rescue.
template <class Record, class Repair>
bool ObjectPooling::restore(const char* key, Record& into, Repair repair) {
    const platform::PreferenceValue* stored = engine().prefs().value(key);
    if (!stored)
        return false;
    const std::string* text = std::get_if<std::string>(stored);
    auto parsed = text ? platform::parseRecord<Record>(*text)
                       : platform::Result<Record>(platform::Error{"it is stored as another kind of value"});
    if (!parsed) {
        keepAside(key, *stored,
                  "cannot be read (" + parsed.error() + "); the game starts from the authored one");
        return false;
    }
    if (const std::vector<std::string> repairs = repair(*parsed); !repairs.empty())
        keepAside(key, *stored,
                  "holds values out of range (" + joined(repairs) + "); they start from their defaults");
    into = std::move(*parsed);
    return true;
}

void ObjectPooling::keepAside(const std::string& key, const platform::PreferenceValue& original,
                              const std::string& why) {
    const std::string backup = ObjectTag::corruptCopyKey(key);
    engine().prefs().setValue(backup, original);
    flushStore();
    platform::Log::problem("saved record " + key + " " + why + "; the original is kept as " + backup);
}

// Purchases live in "DATA_MUSIC"; names and prices come from the authored
// catalogue, so a content update still reaches players who bought songs.
void ObjectPooling::restoreShopCatalogue(bool saveMissing) {
    List_Data_Song saved;
    if (restore(ObjectTag::DATA_SONG, saved,
                [this](List_Data_Song& shop) { return repairSaved(shop, listDataSong); })) {
        for (Data_Song& entry : listDataSong) {
            if (const Data_Song* kept = firstMatch(saved.listDataSong, &Data_Song::iD_MUSIC, entry.iD_MUSIC))
                entry.type_Unlock = kept->type_Unlock;
        }
    }
    m_dataSong.listDataSong = listDataSong;
    if (saveMissing && !engine().prefs().hasKey(ObjectTag::DATA_SONG))
        SaveDataSong();
}

// Every story of the table has its progress entry, so a story added by a
// content update (or lost from a save) records its best score and unlock.
void ObjectPooling::addMissingStories(const DataStorySave& authored) {
    for (const StoryNewEmpty& story : dataStory.listStory) {
        if (dataStorySave.find(story.idStory))
            continue;
        const StoryEmptySave* initial = authored.find(story.idStory);
        dataStorySave.listStorySave.push_back(initial ? *initial : StoryEmptySave{story.idStory, false, 0});
    }
}

// The coin counter and the free-play best scores are plain ints: a negative
// or absurd one starts from 0, the original kept aside.
void ObjectPooling::repairCounters() {
    platform::PreferenceStore& prefs = engine().prefs();
    std::vector<std::string> keys = {ObjectTag::COIN};
    for (std::size_t position = 0; position < dataSong.listSong.size(); ++position)
        keys.push_back(ObjectTag::highScoreSongKey(static_cast<int>(position)));
    for (const std::string& key : keys) {
        const platform::PreferenceValue* stored = prefs.value(key);
        const int* number = stored ? std::get_if<int>(stored) : nullptr;
        const float limit = key == ObjectTag::COIN ? MAX_SAVED_COINS : MAX_SAVED_SCORE;
        if (!number || isSaneAmount(*number, limit))
            continue;
        keepAside(key, *stored, "holds " + std::to_string(*number) + "; it starts from 0");
        prefs.setInt(key, 0);
    }
}

void ObjectPooling::flushStore() {
    FlushStore(engine().prefs());
}

void ObjectPooling::FlushStore(platform::PreferenceStore& prefs) {
    // A failed save is kept by the store and tried again at the next flush.
    (void)prefs.flush();
    // Told at once: the flush may be the last thing a run does before it ends.
    if (ObjectPooling* pool = THIS.get(); pool != nullptr && &pool->engine().prefs() == &prefs)
        pool->tellSaveProblem();
}

void ObjectPooling::update() {
    tellSaveProblem();
}

void ObjectPooling::tellSaveProblem() {
    const std::string& problem = engine().prefs().saveProblem();
    if (problem == shownSaveProblem_)
        return;
    // Told once the loader, which shows notices, is up.
    ISceneLoader* loader = sceneLoader();
    if (!loader)
        return;
    shownSaveProblem_ = problem;
    if (problem.empty())
        return;
    const std::string message = "progress cannot be saved: " + problem;
    platform::Log::problem(message);
    loader->ShowNotice("Progress kept in memory only", message);
}
