/*
 * Sets up the game-state object and resolves the registry slots to their interfaces. The first
 * awake claims THIS, builds the Run, takes the content tables and then restores the saves; a later
 * copy stops before any of that. The home panels are reached through homeMenu(), so they read as
 * nullptr while no menu is registered.
 */
#include "state/ObjectPooling.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "state/ContentTables.h"
#include "state/IAdvertRequests.h"
#include "state/IHomeMenu.h"
#include "state/ISceneLoader.h"
#include "state/ISoundManager.h"
#include "state/Run.h"

platform::Ref<ObjectPooling> ObjectPooling::THIS;
platform::Ref<platform::Component> ObjectPooling::LoadingScene;
platform::Ref<platform::Component> ObjectPooling::MenuHome;
platform::Ref<platform::Component> ObjectPooling::advertManager;
platform::Ref<platform::Component> ObjectPooling::analytics;
platform::Ref<platform::Component> ObjectPooling::soundManager;

namespace {
// Gives nullptr both for an empty slot and for a component that does not implement Interface.
template <class Interface> Interface* slotAs(const platform::Ref<platform::Component>& slot) {
    return dynamic_cast<Interface*>(slot.get());
}
} // namespace

ISceneLoader* ObjectPooling::sceneLoader() {
    return slotAs<ISceneLoader>(LoadingScene);
}
IHomeMenu* ObjectPooling::homeMenu() {
    return slotAs<IHomeMenu>(MenuHome);
}
IAdvertRequests* ObjectPooling::adverts() {
    return slotAs<IAdvertRequests>(advertManager);
}
ISoundManager* ObjectPooling::sounds() {
    return slotAs<ISoundManager>(soundManager);
}

IFreePlayPanel* ObjectPooling::freePlayPanel() {
    IHomeMenu* menu = homeMenu();
    return menu ? menu->freePlayPanel() : nullptr;
}

IFreePlayList* ObjectPooling::freePlayList() {
    IHomeMenu* menu = homeMenu();
    return menu ? menu->freePlayList() : nullptr;
}

void ObjectPooling::awake() {
    engine().dontDestroyOnLoad(object());
    // A copy leaves here with run_ still null and the registered object untouched.
    if (THIS) {
        engine().destroy(platform::Ref<platform::SceneObject>(&object()));
        return;
    }
    THIS = platform::Ref<ObjectPooling>(this);
    run_ = std::make_unique<Run>(*this, engine().prefs(), [this](ID_MUSIC song, DIFFICULT difficulty) {
        LoadDataSong(song, difficulty);
    });
    // Content comes first, because LoadDataFirst works on the authored records that takeContent
    // puts in place.
    takeContent(ContentTables::load(engine().dataFolder()));
    LoadDataFirst();
}

ObjectPooling::ObjectPooling() = default;
// Defined here because destroying run_ needs the complete Run type, which the header only
// declares.
ObjectPooling::~ObjectPooling() = default;

Run& ObjectPooling::run() {
    // Valid only after awake has registered this object; before that run_ is null.
    return *run_;
}

void ObjectPooling::onDestroy() {
    // A discarded copy is destroyed too and must not clear the surviving object's registration.
    if (THIS.get() == this)
        THIS.reset();
}

void ObjectPooling::takeContent(ContentTables content) {
    contentNames = std::move(content.names);
    dataSong = std::move(content.dataSong);
    dataStory = std::move(content.dataStory);
    dataBackground = std::move(content.dataBackground);
    dataIcon = std::move(content.dataIcon);
    dataEnemyInfor = std::move(content.dataEnemyInfor);
    characterTraits = std::move(content.characterTraits);
    conversationData = std::move(content.conversationData);
    m_DataConfig = std::move(content.m_DataConfig);
    for (const std::string& line : content.problems)
        platform::Log::problem(line);
    firstRunRead_ = content.firstRunRead;
    // Refers into the by-value parameter, so the moves below empty only this call's own content.
    FirstRunData& authored = content.firstRun;
    m_dataUser = authored.m_dataUser;
    listDataSong = std::move(authored.listDataSong);
    dataStorySave = std::move(authored.dataStorySave);
    cheat = authored.cheat;
    isTest = authored.isTest;
    iD_MUSIC_Test = authored.iD_MUSIC_Test;
    idBg_Test = authored.idBg_Test;
    idEnemy_Test = authored.idEnemy_Test;
}
