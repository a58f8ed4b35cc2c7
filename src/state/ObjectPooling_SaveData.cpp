// The game state's save data: restored once at creation, written after each change.
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/EnumJsonField.h"

void ObjectPooling::LoadDataFirst() {
    platform::PreferenceStore& prefs = engine().prefs();
    if (prefs.hasKey(ObjectTag::FIRST_PLAY)) {
        restore(ObjectTag::DATA_USER, m_dataUser);
        restore(ObjectTag::DATA_STORY, dataStorySave);
        restoreShopCatalogue();
        iD_MUSIC = m_dataUser.iD_MUSIC;
        return;
    }
    SaveDataUser();
    SaveDataSong();
    SaveDataStory();
    prefs.setInt(ObjectTag::SOUND, 1);
    // Written last: its presence promises that the three records exist.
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
// authored one in memory and its text is kept aside for a later rescue.
template <class Record> bool ObjectPooling::restore(const char* key, Record& into) {
    platform::PreferenceStore& prefs = engine().prefs();
    if (!prefs.hasKey(key)) {
        platform::Log::problem(std::string("saved record ") + key + " is missing; the game starts from the authored one");
        return false;
    }
    const std::string text = prefs.getString(key);
    auto parsed = platform::parseRecord<Record>(text);
    if (parsed) {
        into = std::move(*parsed);
        return true;
    }
    const std::string backup = ObjectTag::corruptCopyKey(key);
    prefs.setString(backup, text);
    flushStore();
    platform::Log::problem(std::string("saved record ") + key + " cannot be read (" + parsed.error() +
                           "); it is kept as " + backup + " and the game starts from the authored one");
    return false;
}

// Purchases live in "DATA_MUSIC"; names and prices come from the authored
// catalogue, so a content update still reaches players who bought songs.
void ObjectPooling::restoreShopCatalogue() {
    List_Data_Song saved;
    if (restore(ObjectTag::DATA_SONG, saved)) {
        for (Data_Song& entry : listDataSong) {
            if (const Data_Song* kept = firstMatch(saved.listDataSong, &Data_Song::iD_MUSIC, entry.iD_MUSIC))
                entry.type_Unlock = kept->type_Unlock;
        }
    }
    m_dataSong.listDataSong = listDataSong;
}

void ObjectPooling::flushStore() {
    FlushStore(engine().prefs());
}

void ObjectPooling::FlushStore(platform::PreferenceStore& prefs) {
    if (platform::Status status = prefs.flush(); !status)
        platform::Log::problem("the save could not be written: " + status.error());
}
