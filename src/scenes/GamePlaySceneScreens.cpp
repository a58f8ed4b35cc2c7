// Where the popups and the dialogue lead: their outcomes are wired here to
// the song controller's operations, and the controller's requests to them.
#include <string>

#include "gameplay/GameManger.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlaySceneParts.h"
#include "state/AdvertRequests.h"
#include "state/ObjectPooling.h"
#include "ui/MRecWhileOpen.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_MusicManager.h"

using platform::Ref;

namespace {

// `operation` on the controller, while it is there.
template <class Operation> std::function<void()> onGame(const Ref<GameManger>& game, Operation operation) {
    // The returned function owns copies of the Ref and of the member pointer, and looks the
    // controller up again on each call. A popup button pressed after the controller is gone
    // therefore does nothing.
    return [game, operation] {
        if (auto* controller = game.get())
            (controller->*operation)();
    };
}

// After a lost song the way out may be a rewarded interstitial: watched to
// its end, it adds the shop's advert reward to the shop balance.
std::function<void()> afterFailOffer(std::function<void()> leave) {
    // The offer is made first and leave() follows as soon as that call returns, without waiting
    // for a reward. The reward function captures nothing from the scene, so it still works if it
    // runs after the scene has been left.
    return [leave = std::move(leave)] {
        AdvertRequests::offerRewardedInterstitial(TYPE_REWARD::Get100Coin, [] {
            // The pool is looked up when the reward is granted, not when the offer is made;
            // without a pool, nothing is added.
            if (auto* pool = ObjectPooling::THIS.get()) {
                pool->m_dataUser.sumCoin += UI_MusicManager::REWARD_COINS;
                // The new balance is saved at once, so the reward doesn't depend on a later save.
                pool->SaveDataUser();
            }
        });
        leave();
    };
}

} // namespace

// Wires both directions: first what the popups call on the controller, then the functions the
// controller calls through its HUD's screens. A popup that isn't there is skipped, and the others
// are still wired. The functions stored here keep copies of the Refs and never a reference to
// `popups`, which belongs to the caller and need not outlive this call.
void wireScreens(GameManger& game, const SongPopups& popups) {
    const Ref<GameManger> self(&game);
    if (auto* pause = popups.pause.get()) {
        pause->onHome = onGame(self, &GameManger::Button_Home);
        pause->onContinue = onGame(self, &GameManger::Button_Continune);
        pause->object().addComponent<MRecWhileOpen>();
        pause->onRestart = onGame(self, &GameManger::Button_Restart);
        // Escape on a popup takes its way back: the pause goes on with the
        // song, a result leaves for home.
        pause->onEscape = [popup = Ref<Popup_PauseGame>(pause)] {
            if (auto* open = popup.get())
                open->Button_Continune();
        };
    }
    if (auto* fail = popups.fail.get()) {
        // Home and restart both pass through the advert offer, while skip goes straight to the
        // controller.
        fail->onHome = afterFailOffer(onGame(self, &GameManger::Button_Home));
        fail->onRestart = afterFailOffer(onGame(self, &GameManger::Button_Restart));
        fail->onSkip = onGame(self, &GameManger::SkipFailedSong);
        // Escape presses the popup's own button instead of calling the controller, so both ways
        // out stay the same. The popup is held by Ref because a plain pointer in its own callback
        // could outlive it.
        fail->onEscape = [popup = Ref<Popup_FailGame>(fail)] {
            if (auto* open = popup.get())
                open->Button_Home();
        };
    }
    if (auto* win = popups.win.get()) {
        win->onHome = onGame(self, &GameManger::Button_Home);
        win->onNext = onGame(self, &GameManger::Button_Next);
        win->onReplay = onGame(self, &GameManger::Button_Restart);
        win->onEscape = [popup = Ref<Popup_WinGame>(win)] {
            if (auto* open = popup.get())
                open->Button_Home();
        };
    }
    if (auto* dialogue = popups.dialogue.get()) {
        // Closing the opening dialogue is what starts the song, so a controller that opens it
        // through startStartConversation gets StartGame called back later.
        dialogue->onStartClosed = onGame(self, &GameManger::StartGame);
        dialogue->onEndClosed = onGame(self, &GameManger::EndConversationClosed);
        dialogue->onHome = onGame(self, &GameManger::Button_Home);
    }

    SongScreens& screens = game.hud().screens;
    // The panel repeats what the HUD says, which the dimming under it makes hard to read.
    const SongHud& hud = game.hud();
    // The labels are captured as Refs, not as text, so each opening of the pause shows the score
    // and misses of that moment.
    screens.openPause = [pause = popups.pause, song = hud.txtNameSong, difficulty = hud.txtDifficult,
                         score = hud.txtScore, misses = hud.txtMiss] {
        auto* popup = pause.get();
        if (popup == nullptr)
            return;
        // A missing label reads as an empty string; the separator stays, so a song without a
        // difficulty label still ends in a line break.
        const auto said = [](const Ref<platform::Text>& label) {
            return label ? label->text : std::string();
        };
        if (auto* label = popup->txtSong.get())
            label->text = said(song) + "\n" + said(difficulty);
        if (auto* label = popup->txtStanding.get())
            label->text = said(score) + "    " + said(misses);
        popup->OpenUI();
    };
    // The score is stored before OpenUI so that it is in place when the popup opens; the buttons
    // are placed after it.
    screens.openFail = [fail = popups.fail](float score, bool isLastSong) {
        if (auto* popup = fail.get()) {
            popup->score = score;
            popup->OpenUI();
            popup->SetPosButton(isLastSong);
        }
    };
    // The timing goes to the cards of both result popups, so the caller needn't know whether the
    // song ends in a win or a loss.
    screens.showTiming = [win = popups.win, fail = popups.fail](const std::vector<float>& errors,
                                                                double accuracy) {
        // A popup that is gone contributes an empty Ref, which the loop passes over; its timing
        // member is read only after the popup was found.
        for (const Ref<HitTimingView>& view :
             {win ? win->timing : Ref<HitTimingView>{}, fail ? fail->timing : Ref<HitTimingView>{}}) {
            if (auto* card = view.get())
                card->Show(errors, accuracy);
        }
    };
    screens.openWin = [win = popups.win](float score) {
        if (auto* popup = win.get()) {
            popup->score = score;
            popup->OpenUI();
        }
    };
    const Ref<Popup_Conversation> dialogue = popups.dialogue;
    // Without a dialogue the answer is false, so the controller can ask without first checking
    // that there is one.
    screens.hasStartConversation = [dialogue] { return dialogue && dialogue->IsHaveStartConversation(); };
    screens.startStartConversation = [dialogue] {
        if (auto* popup = dialogue.get())
            popup->CheckStartConversation();
    };
    screens.hasEndConversation = [dialogue] { return dialogue && dialogue->IsHaveEndConversation(); };
    screens.startEndConversation = [dialogue] {
        if (auto* popup = dialogue.get())
            popup->CheckEndConversation();
    };
}
