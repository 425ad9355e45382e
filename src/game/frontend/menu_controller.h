#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

/// The controller of the main menu: its screens, the level buttons and the
/// mission panel, avatar and name, the sound, music and vibration toggles, the
/// coin balance, the quality level for small devices, the links, and play.
/// Every handler is bound to the menu's buttons by the scene.
class MenuController : public ember::Component {
 public:
  static constexpr int kFirstEntryScreen = 5;
  static constexpr float kPlayDelay = 7;     // seconds from screen 3 to play
  static constexpr int kLowMemoryMB = 4096;  // at or below this, the lowest quality

  // Screens: exactly one active after each change; 1 pops the level buttons
  // in, 3 starts play after kPlayDelay, 5 is the first-entry screen.
  std::vector<ember::Ref<ember::Object>> screens;
  // One per level in order; child 1 of each carries a tween animation.
  std::vector<ember::Ref<ember::Button>> lvlBtns;
  int ScreenCounter = 0;
  ember::Ref<ember::AudioSource> clickSound;

  ember::Ref<ember::Button> sound, music, vibration;
  ember::Icon SoundOn = ember::Icon::Volume;
  ember::Icon SoundOff = ember::Icon::VolumeOff;
  bool IsSound = true, IsMusic = true, IsVibration = true;  // not stored: on at every start

  ember::Ref<ember::Object> removeAdBtn;
  ember::Ref<ember::Text> CoinTxt;

  std::vector<std::string> MissionObjectives;
  std::vector<int> MissionRewards;
  ember::Ref<ember::Object> MissionobjectivePnl;
  ember::Ref<ember::Text> MissionObjTxt, missionrewardtxt;

  std::shared_ptr<ember::AudioClip> RandomSound;
  ember::Ref<ember::Object> Menuenv;  // made at start from the template "MenuEnv"

  // One per avatar; child 1 of each button is its selection marker.
  std::vector<ember::Ref<ember::Object>> AvatarSelectionBtns;
  std::vector<ember::Ref<ember::Image>> Avatars;
  ember::Ref<ember::TextField> playerNameInput;
  ember::Ref<ember::Button> editNameButton;

  // Web pages opened by the links.
  std::string storeDetailsUrl = "https://store.emberwood.example/details?id=";
  std::string developerPageUrl = "https://store.emberwood.example/developer?id=Wyndloft";
  std::string privacyPolicyUrl = "https://emberwood.example/privacy";

  void OnEnable() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Screens, levels, missions and play.
  void OnScreenChange(int counter);
  ember::Routine SelectionScreenAnim();
  void checkLevelLocking();
  void levelStore(int number);
  void MissionSelect(int i);
  void confirmMission();
  void goToPlay();

  // Toggles.
  void SoundOnOff();
  void MusicOnOff();
  void VibrationOnOff();
  void soundOn();
  void soundOf();

  // Avatar and name.
  void SelectAvatar(int avatarNo);
  void UpdateAvatarUI(int selectedAvatar);
  void EnableNameEditing();
  void OnNameValueChanged(std::string newName);
  void SavePlayerName();

  // Advertisements and purchase.
  void ShowBBanerAd();
  void hideBanner();
  void SHowInterstitial();
  void RemoveAds_CallBack();
  void remove_adsBtn();

  // Links and exit.
  void RateUs();
  void wyndloft_MoreGame();
  void Wyndloft_Privacy();
  void Wyndloft_term();
  void exitGame();

  void RandomShoot();
  void PlaySound(std::shared_ptr<ember::AudioClip> clip);
  void Apply_Quality_Settings(int ram);

  // Kept for the scene's bindings; they do nothing.
  void PlayClick() {}
  void clickSoundPlay() {}
  void restore() {}

 private:
  void ShowIcon(const ember::Ref<ember::Button>& button, ember::Icon icon);
  void Click();
};
