#pragma once
// Template objects (prefabs) shared by the scene builders: the characters and
// backgrounds fetched by address, the loading overlay, and the popups of the
// gameplay scene. Each builder creates its object closed/inactive as authored
// and returns a weak handle to the component the caller wires.
#include "platform/core/Ref.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

class AdvertManager;
class Loading;
class Popup_WinGame;
class Popup_FailGame;
class Popup_PauseGame;
class Popup_Conversation;
class PopupNotice;
class PopupNoInternet;
class PopupNotLoadVideo;
class SoundManager;

// Registers the "Enemy/" and "BG/" providers with the engine's asset loader, so
// instantiating "Enemy/Rocco" builds the character from Enemy/Rocco.json.
void registerTemplateProviders(platform::Engine& engine);

// The persistent loader with its full-screen overlay (logo, progress bar) on its
// own canvas drawn above every scene canvas.
platform::Ref<Loading> buildLoadingOverlay(platform::Engine& engine);

// The persistent sound manager with its effect players, its menu-music player
// and its clips, loaded from "Sounds/<name>".
platform::Ref<SoundManager> buildSoundManager(platform::Engine& engine);

// Result and pause popups of the gameplay scene, built closed under `canvas`.
platform::Ref<Popup_WinGame> buildWinPopup(platform::Engine& engine, platform::SceneObject& canvas);
platform::Ref<Popup_FailGame> buildFailPopup(platform::Engine& engine, platform::SceneObject& canvas);
platform::Ref<Popup_PauseGame> buildPausePopup(platform::Engine& engine, platform::SceneObject& canvas);
// The dialogue popup of the gameplay scene, built closed under `canvas`; it
// reads the selected song's dialogues when it is built.
platform::Ref<Popup_Conversation> buildConversationPopup(platform::Engine& engine,
                                                         platform::SceneObject& canvas);

// The notice that names a song and the problem that stopped it; built closed
// under `canvas` (the loader puts it on its own canvas, above the overlay).
platform::Ref<PopupNotice> buildNoticePopup(platform::Engine& engine, platform::SceneObject& canvas);

// The persistent advert manager with its wait overlay and notices, and the
// house adverts' card and banner, drawn for the engine's house advert service.
platform::Ref<AdvertManager> buildAdvertManager(platform::Engine& engine);

// The two advert notices, built closed under `canvas`.
platform::Ref<PopupNoInternet> buildNoInternetPopup(platform::Engine& engine, platform::SceneObject& canvas);
platform::Ref<PopupNotLoadVideo> buildNotLoadVideoPopup(platform::Engine& engine,
                                                        platform::SceneObject& canvas);
