/*
 * Turns a mode's name into a playable setup: its sounds, its templates and the named scenes that
 * make up its build list. InstallMode checks the name first, registers what the modes share, then
 * takes the branch for that mode; the forest has no branch of its own and is what remains at the
 * end. The game modes register Splash, MainMenu, Loading and GamePlay under the same names, so
 * only the builder behind a name differs. LevelCount answers separately and needs no installed
 * world.
 */
#include "content/modes.h"

#include "content/ads/ads_content.h"
#include "content/checkpoint/checkpoint_scene.h"
#include "content/checkpoint/levels.h"
#include "content/crimescene/crime_levels.h"
#include "content/crimescene/crime_scene.h"
#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/frontend/frontend_scenes.h"
#include "content/garage/garage_levels.h"
#include "content/garage/garage_scene.h"
#include "content/sound/catalogue.h"
#include "content/vehicle/drive_yard.h"

namespace ember::content {

// The comparison is exact, so "Garage" or an empty string is unknown. A name added here without a
// branch in InstallMode would be set up as the forest, and LevelCount would give 0 for it.
bool KnownMode(const std::string& mode) {
  return mode == "forest" || mode == "checkpoint" || mode == "crime-scene" || mode == "garage" || mode == "ads-panel";
}

namespace {

// The heading and line pairs are matched by position, so their order matters. The same set goes to
// both the splash and the loading scene of the mode.
const frontend::ModeWaitWords kCheckpointWaitWords = {
    {"The last road out", "Measure, scan and question everyone before the gate opens."},
    {"To the checkpoint", "A fever, a bite or a lie: any one of them lets the sickness through."},
    {"Off duty", "Your coins and the levels you have opened are kept."},
};
const frontend::ModeWaitWords kCrimeSceneWaitWords = {
    {"Every print tells a story", "Look closely: the smallest stain can name the one who did it."},
    {"To the scene", "Scan every print and bag every piece of evidence before you call it in."},
    {"Back to the station", "Every case you have solved stays solved."},
};
const frontend::ModeWaitWords kGarageWaitWords = {
    {"Buy them rusty, sell them shining", "Every wreck has a buyer. Make it shine first."},
    {"To the workshop", "Grind the rust away before the paint goes on."},
    {"Closing up the workshop", "Your coins and the jobs you have opened are kept."},
};

}  // namespace

bool InstallMode(World& world, const std::string& mode) {
  // This must stay ahead of the registrations below: they change the world, and a refused mode has
  // to leave it untouched.
  if (!KnownMode(mode)) return false;
  RegisterSounds(world.resources, SoundModeOf(mode));
  ads::RegisterAdTemplates(world);
  // Every mode opens with the consent step, which moves on to the next scene.
  world.scenes.Add("Consent", ads::BuildConsentScene);
  // The panel leaves before the menu templates are registered, so its build list holds just
  // Consent and AdsPanel.
  if (mode == "ads-panel") {
    world.scenes.Add("AdsPanel", ads::BuildAdsPanelScene);
    return true;
  }
  frontend::RegisterMenuTemplates(world);
  if (mode == "checkpoint") {
    checkpoint::RegisterCheckpointSounds(world);
    // SplashScene and LoadingScene are called here and their result is the builder, made for these
    // words; the menu and gameplay builders are passed as plain functions.
    world.scenes.Add("Splash", frontend::SplashScene(kCheckpointWaitWords));
    world.scenes.Add("MainMenu", checkpoint::BuildCheckpointMenu);
    world.scenes.Add("Loading", frontend::LoadingScene(kCheckpointWaitWords));
    world.scenes.Add("GamePlay", checkpoint::BuildCheckpointGamePlay);
    return true;
  }
  if (mode == "crime-scene") {
    world.scenes.Add("Splash", frontend::SplashScene(kCrimeSceneWaitWords));
    world.scenes.Add("MainMenu", crimescene::BuildCrimeSceneMenu);
    world.scenes.Add("Loading", frontend::LoadingScene(kCrimeSceneWaitWords));
    world.scenes.Add("GamePlay", crimescene::BuildCrimeSceneGamePlay);
    return true;
  }
  if (mode == "garage") {
    world.scenes.Add("Splash", frontend::SplashScene(kGarageWaitWords));
    world.scenes.Add("MainMenu", garage::BuildGarageMenu);
    world.scenes.Add("Loading", frontend::LoadingScene(kGarageWaitWords));
    world.scenes.Add("GamePlay", garage::BuildGarageGamePlay);
    return true;
  }
  forest::RegisterForestTemplates(world);
  world.scenes.Add("Splash", frontend::SplashScene(frontend::kForestWaitWords));
  world.scenes.Add("MainMenu", frontend::BuildMainMenuScene);
  world.scenes.Add("Loading", frontend::LoadingScene(frontend::kForestWaitWords));
  world.scenes.Add("GamePlay", forest::BuildGamePlayScene);
  world.scenes.Add("DriveYard", vehicle::BuildDriveYard);  // loaded by nothing in the game: the car's proving ground
  return true;
}

int LevelCount(const std::string& mode) {
  if (!KnownMode(mode)) return 0;
  if (mode == "checkpoint") return checkpoint::kLevelCount;
  if (mode == "crime-scene") return crimescene::kLevelCount;
  if (mode == "garage") return garage::kLevelCount;
  // Reached by "forest" and "ads-panel", which are known but have no levels.
  return 0;
}

}  // namespace ember::content
