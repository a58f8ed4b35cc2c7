/*
 * Holds the steps that story panels share, as free functions that take the panel or the story.
 * Unlocking runs in two stages: the advert's reward calls the panel's Reward_Video_Success, and
 * the panel in turn calls UnlockSavedStory for the story it shows.
 */
#include "ui/StoryPanelCalls.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/AdvertRequests.h"
#include "state/IStoryPanel.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/MenuHome.h"
#include "ui/MenuServices.h"
#include "ui/PanelSelect.h"

void AskUnlockStory(PanelBase& panel) {
    // The reward reaches the panel that asked, if it is still there.
    AdvertRequests::showRewarded(TYPE_REWARD::UnlockStory,
                                 [asker = platform::Ref<platform::Component>(&panel)] {
                                     // The panel is held as a plain component, so the cast finds
                                     // its story interface; a panel that is gone gives null and
                                     // the reward is dropped.
                                     if (auto* story = dynamic_cast<IStoryPanel*>(asker.get()))
                                         story->Reward_Video_Success();
                                 });
}

bool UnlockSavedStory(ID_STORY story) {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return false;
    StoryEmptySave* save = pool->dataStorySave.find(story);
    if (save == nullptr)
        return false;
    // `save` points into the pool's own table, so the change must be made before SaveDataStory is
    // called.
    save->isUnlock = true;
    pool->SaveDataStory();
    return true;
}

void LeaveStoryPanel(PanelBase& panel) {
    PlayMenuSound("scrollmenu");
    if (auto* menu = ObjectPooling::MenuHome.as<MenuHome>().get())
        if (auto* modes = menu->panelSelect.get())
            modes->Back();
    auto& prefs = panel.engine().prefs();
    // The key's presence is the test, not its value, so later exits write nothing. A failed write
    // is logged and the panel still closes.
    if (!prefs.hasKey(ObjectTag::FIRST_RATE)) {
        prefs.setInt(ObjectTag::FIRST_RATE, 1);
        if (platform::Status saved = prefs.flush(); !saved)
            platform::Log::problem("the settings could not be written: " + saved.error());
    }
    panel.CloseUI();
}
