#include "ui/StoryPanelCalls.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/IAdvertRequests.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/MenuHome.h"
#include "ui/MenuServices.h"
#include "ui/PanelSelect.h"

void AskUnlockStory(PanelBase& panel) {
    if (auto* menu = ObjectPooling::MenuHome.as<MenuHome>().get()) menu->rememberUnlockStoryPanel(panel);
    if (IAdvertRequests* adverts = ObjectPooling::adverts()) adverts->ShowRewardedAd(TYPE_REWARD::UnlockStory);
}

bool UnlockSavedStory(ID_STORY story) {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr) return false;
    StoryEmptySave* save = pool->dataStorySave.find(story);
    if (save == nullptr) return false;
    save->isUnlock = true;
    pool->SaveDataStory();
    return true;
}

void LeaveStoryPanel(PanelBase& panel) {
    PlayMenuSound("scrollmenu");
    if (auto* menu = ObjectPooling::MenuHome.as<MenuHome>().get())
        if (auto* modes = menu->panelSelect.get()) modes->Back();
    auto& prefs = panel.engine().prefs();
    if (!prefs.hasKey(ObjectTag::FIRST_RATE)) {
        prefs.setInt(ObjectTag::FIRST_RATE, 1);
        if (platform::Status saved = prefs.flush(); !saved)
            platform::Log::problem("the settings could not be written: " + saved.error());
    }
    panel.CloseUI();
}
