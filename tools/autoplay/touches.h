#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/icon.h"
#include "tools/autoplay/driver.h"

// What the scripts share: finding what is on the screen and touching it.
// Waits are in real time, since a full-screen ad stops game time. Names come
// as plain pointers: no string temporary sits in a co_await.
namespace ember {
class Button;
}

namespace emberwood::autoplay {

/// The first shown object of that name, anywhere.
ember::Object* FindShown(ember::World& world, const std::string& name);
/// The shown button that carries `icon`.
ember::Object* FindIcon(ember::World& world, ember::Icon icon);
/// The same, only where a finger could press it now: interactable, on the screen, not covered.
ember::Button* FindIconButton(ember::World& world, ember::Icon icon);
/// The round button with the close icon on a panel, or none.
ember::Object* PanelCloseButton(const ember::Object& panel);
/// Every button a finger could press now.
std::vector<ember::Button*> PressableButtons(ember::World& world);
/// The middle of an element as drawn, as shares of the screen (0..1).
glm::vec2 ShareOf(ember::World& world, const ember::Object& element);
inline glm::vec2 ShareOf(Driver& d, const ember::Object& element) { return ShareOf(d.GetWorld(), element); }

/// Taps the middle of an element as drawn; false when it has no box.
ember::Routine TapObject(Driver& d, ember::Object* target, bool* done);
/// Taps a shown element, found by name within `seconds`; fails the script when none shows.
ember::Routine TapOn(Driver& d, const char* name, bool* done, float seconds = 5);
/// Waits for a scene, closing any full-screen ad met on the way.
ember::Routine WaitScene(Driver& d, const char* sceneName, float seconds, bool* reached);

/// Answers the consent form.
ember::Routine AnswerConsent(Driver& d, bool accept, bool* done);
/// Waits up to `seconds` for a full-screen test ad; when one shows, watches it
/// for `watch` seconds and taps its close button. `shown` says whether one came.
ember::Routine CloseAd(Driver& d, float seconds, float watch, bool* shown);
/// For the length of a script: closes each full-screen ad as soon as it lets
/// itself be closed, as a player does who wants to get on with the game.
ember::Routine DismissAds(Driver& d);
/// Set while a script watches a rewarded video through to its reward: the
/// dismisser leaves that one alone.
inline bool watchingVideo = false;
/// Back to the menu as a player would: the menu button where one is shown,
/// else the pause button, else whatever closes the panel in the way. Fails the
/// script when the menu is not reached within `seconds` of real time.
ember::Routine ReachMenu(Driver& d, float seconds, bool* reached);
/// From the launch into the forest, as a player starts a game: consent accepted
/// if the form asks, the menu (past its first-entry screen), play, the first
/// level and its start, then (unless asked not to) the opening cut-scene of a
/// first play. `shot`, when given, names a picture of the menu.
ember::Routine IntoTheGame(Driver& d, bool* done, const char* shot = nullptr, bool watchOpening = true);
/// The same road into the level behind the menu's button "Level N" (from 1).
ember::Routine IntoLevel(Driver& d, int level, bool* done);

}  // namespace emberwood::autoplay
