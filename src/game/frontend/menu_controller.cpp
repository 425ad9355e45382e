/*
 * Runs the main menu: Start resets the world's time and volume, applies the stored settings and
 * shows screen 0; after that, handlers change screens, write choices to Prefs and leave through
 * goToPlay. Prefs also links the scenes: the splash sets CanShowAd for Start to use up, and
 * goToPlay sets ToGame for the loading screen to read. Stored indexes are clamped when they pick
 * something to show, and calls to the ads facade are made only after frontend_ads::Present().
 */
#include "game/frontend/menu_controller.h"

#include <algorithm>

#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/ui/icon_image.h"
#include "game/frontend/ads_link.h"
#include "game/frontend/sound_manager.h"

using namespace ember;

namespace {

/// Brings a stored index into [0, count); a list with nothing in it gives 0.
int InRange(int index, size_t count) { return count == 0 ? 0 : std::clamp(index, 0, static_cast<int>(count) - 1); }

// Gives null when the parent has too few children, so callers can pass over a button without a
// marker; index 1 needs at least two children.
Object* ChildOf(const Object& parent, size_t index) {
  return index < parent.Children().size() ? parent.Children()[index] : nullptr;
}

}  // namespace

void MenuController::OnEnable() {
  // The limit is inclusive: 4096 MB gives level 0, while 4097 leaves the level as it was.
  if (GetWorld().Get<Device>().SystemMemoryMB() <= kLowMemoryMB) GetWorld().Get<RenderSettings>().qualityLevel = 0;
}

void MenuController::Awake() {
  if (!playerNameInput) return;
  // Drops the listeners the field already has, so a text change runs just the handler added next.
  playerNameInput->onValueChanged.RemoveAllListeners();
  playerNameInput->onValueChanged.AddListener(Bind(Ref<MenuController>(this), &MenuController::OnNameValueChanged),
                                              "MenuController.OnNameValueChanged");
}

void MenuController::Start() {
  World& world = GetWorld();
  Prefs& prefs = world.Get<Prefs>();
  world.time.timeScale = 1;
  AudioListener::SetVolume(world, 1);
  OnScreenChange(0);
  Tweens::Of(world).PlayAll();
  if (prefs.GetInt("FirstTime") != 1) {
    prefs.SetInt("FirstTime", 1);
    // Index 0 leaves the first level open, see checkLevelLocking.
    prefs.SetInt("UnlockLevel", 0);
  }
  // Has to come before the CanShowAd test below: in the first session with the facade present,
  // AppOpenSkip can clear the mark set by the splash, and then no app-open advertisement is asked
  // for.
  if (frontend_ads::Present() && prefs.GetInt("FirstSessionCheck") == 0) {
    prefs.SetInt("FirstSessionCheck", 1);
    if (frontend_ads::AppOpenSkip()) prefs.SetInt("CanShowAd", 0);
  }
  if (prefs.GetInt("CanShowAd") == 1) {
    // Cleared before the request, and even without the facade, so one mark from the splash serves
    // one menu start; coming back from play does not ask again.
    prefs.SetInt("CanShowAd", 0);
    if (frontend_ads::Present()) frontend_ads::ShowAppOpenAd();
  }
  checkLevelLocking();
  if (frontend_ads::Present()) {
    frontend_ads::ShowBannerAd();
    frontend_ads::HideNativeBannerAd();
    frontend_ads::ClearAdTimer();  // no periodic advertisement in the menu
  }
  if (SoundManager::Instance) SoundManager::Instance->PlayMainMenu();
  Menuenv = world.Instantiate("MenuEnv");
  UpdateAvatarUI(prefs.GetInt("SelectedAvatar"));
  if (playerNameInput) {
    // Filling the field must not run OnNameValueChanged, which would store the fallback "Player"
    // as if it had been typed.
    playerNameInput->SetTextWithoutNotify(prefs.GetString("PlayerName", "Player"));
    playerNameInput->interactable = false;
  }
  if (editNameButton)
    editNameButton->onClick.AddListener(Bind(Ref<MenuController>(this), &MenuController::EnableNameEditing),
                                        "MenuController.EnableNameEditing");
  if (prefs.GetInt("FirstTimeEnter") != 1) {
    // Switched on directly and not through OnScreenChange, so screen 0 stays active with it and
    // ScreenCounter remains 0. The flag below is stored even when the list is too short to have
    // this screen.
    if (kFirstEntryScreen < static_cast<int>(screens.size())) screens[kFirstEntryScreen]->SetActive(true);
    prefs.SetInt("FirstTimeEnter", 1);
  }
}

void MenuController::Update() {
  // Reads the stored balance every frame, so code that changes "Coins" need not tell the menu.
  if (CoinTxt) CoinTxt->SetText(std::to_string(GetWorld().Get<Prefs>().GetInt("Coins")));
}

void MenuController::Click() { SoundManager::Instance->PlayClick(); }

// An index that matches no screen turns them all off, yet ScreenCounter still takes it.
void MenuController::OnScreenChange(int counter) {
  if (clickSound) clickSound->Play();
  ScreenCounter = counter;
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i]) screens[i]->SetActive(static_cast<int>(i) == counter);
  if (counter == 1) StartRoutine(SelectionScreenAnim());
  if (counter == 3) Invoke(&MenuController::goToPlay, kPlayDelay);  // not cancelled by a later change
}

// Shrinks all the buttons at once, then starts growing them one by one in list order. Button i
// starts about 0.5 + 0.2 * (i + 1) seconds in: the first at 0.7, the third at 1.1.
Routine MenuController::SelectionScreenAnim() {
  for (const Ref<Button>& button : lvlBtns) button->Owner().transform.SetLocalScale(glm::vec3(0.0001f));
  co_await Seconds(0.5);
  for (size_t i = 0; i < lvlBtns.size(); ++i) {
    co_await Seconds(0.2);
    Tweens::Scale(lvlBtns[i]->Owner(), 1.0f, 2.0f).SetEase(Ease::OutElastic);
  }
}

// "UnlockLevel" is the index of the highest open level, not a count. With ten buttons, 3 opens
// buttons 0 to 3, and 12 is clamped to 9 and opens all ten; a negative value still opens the
// first.
void MenuController::checkLevelLocking() {
  Prefs& prefs = GetWorld().Get<Prefs>();
  const int stored = prefs.GetInt("UnlockLevel");
  Log::Debug("UnlockLevel {}", stored);
  const int unlocked = InRange(stored, lvlBtns.size());
  for (const Ref<Button>& button : lvlBtns) button->interactable = false;
  for (int i = 0; i <= unlocked && i < static_cast<int>(lvlBtns.size()); ++i)
    lvlBtns[static_cast<size_t>(i)]->interactable = true;
}

// Plays the animation on the chosen level's marker and pauses the others. A button without a
// second child, or whose child has no TweenAnimation, is passed over, but the level is stored all
// the same.
void MenuController::levelStore(int number) {
  for (size_t i = 0; i < lvlBtns.size(); ++i) {
    Object* marker = ChildOf(lvlBtns[i]->Owner(), 1);
    auto* pulse = marker ? marker->GetComponent<TweenAnimation>() : nullptr;
    if (!pulse) continue;
    if (static_cast<int>(i) == number)
      pulse->Play();
    else
      pulse->Pause();
  }
  GetWorld().Get<Prefs>().SetInt("CurrentLevel", number);
}

void MenuController::MissionSelect(int i) {
  Click();
  if (MissionobjectivePnl) MissionobjectivePnl->SetActive(true);
  // The clamp serves the texts only; "CurrentLevel" below gets i as passed. With five objectives,
  // 7 shows entry 4. An empty objectives list gives index 0, which the size tests then check,
  // leaving the objective text alone.
  const auto index = static_cast<size_t>(InRange(i, MissionObjectives.size()));
  if (MissionObjTxt && index < MissionObjectives.size()) MissionObjTxt->SetText(MissionObjectives[index]);
  if (missionrewardtxt && index < MissionRewards.size())
    missionrewardtxt->SetText(std::to_string(MissionRewards[index]));
  GetWorld().Get<Prefs>().SetInt("CurrentLevel", i);
}

void MenuController::confirmMission() {
  Click();
  goToPlay();
}

// Reached from confirmMission and, after kPlayDelay, from screen 3.
void MenuController::goToPlay() {
  if (frontend_ads::Present()) {
    // A failed event is logged and dropped, so it cannot keep the player from starting.
    try {
      frontend_ads::FirebaseEvent("MainMenu_Play_Button_Clicked");
    } catch (const std::exception& error) {
      Log::Warning("Play event not sent: {}", error.what());
    }
  }
  // Stored before the load because Loading reads it to choose between "GamePlay" and "MainMenu".
  GetWorld().Get<Prefs>().SetInt("ToGame", 1);
  GetWorld().LoadScene("Loading");
}

void MenuController::ShowIcon(const Ref<Button>& button, Icon icon) {
  if (!button) return;
  if (auto* image = button->Owner().GetComponentInChildren<IconImage>(true)) image->icon = icon;
}

// IsSound holds the state before the tap: true mutes and shows SoundOff, then flips to false. It
// follows taps made here and is not read back from SoundManager. MusicOnOff works the same way
// with its own flag.
void MenuController::SoundOnOff() {
  Click();
  if (IsSound) {
    SoundManager::Instance->SoundMute();
    ShowIcon(sound, SoundOff);
  } else {
    SoundManager::Instance->EnableSound();
    ShowIcon(sound, SoundOn);
  }
  IsSound = !IsSound;
}

void MenuController::MusicOnOff() {
  Click();
  if (IsMusic) {
    SoundManager::Instance->MusicMute();
    ShowIcon(music, SoundOff);
  } else {
    SoundManager::Instance->EnableMusic();
    ShowIcon(music, SoundOn);
  }
  IsMusic = !IsMusic;
}

void MenuController::VibrationOnOff() {
  Click();
  ShowIcon(vibration, IsVibration ? SoundOff : SoundOn);
  IsVibration = !IsVibration;
}

// This pair sets the world's listener volume and leaves IsSound, IsMusic and their icons as they
// are.
void MenuController::soundOn() { AudioListener::SetVolume(GetWorld(), 1); }
void MenuController::soundOf() { AudioListener::SetVolume(GetWorld(), 0); }

// Clamps against each list separately, since their lengths may differ: 5 with four portraits and
// six buttons shows portrait 3 and marks button 5.
void MenuController::UpdateAvatarUI(int selectedAvatar) {
  for (size_t i = 0; i < Avatars.size(); ++i)
    if (Avatars[i]) Avatars[i]->Owner().SetActive(static_cast<int>(i) == InRange(selectedAvatar, Avatars.size()));
  const int chosen = InRange(selectedAvatar, AvatarSelectionBtns.size());
  for (size_t i = 0; i < AvatarSelectionBtns.size(); ++i)
    if (Object* marker = ChildOf(*AvatarSelectionBtns[i], 1)) marker->SetActive(static_cast<int>(i) == chosen);
}

void MenuController::SelectAvatar(int avatarNo) {
  GetWorld().Get<Prefs>().SetInt("SelectedAvatar", avatarNo);
  UpdateAvatarUI(avatarNo);
  Log::Debug("Avatar {} selected!", avatarNo);
}

// Unlocks the field before activating it; Start leaves it locked, and SavePlayerName locks it
// again.
void MenuController::EnableNameEditing() {
  playerNameInput->interactable = true;
  playerNameInput->ActivateInputField();
}

void MenuController::OnNameValueChanged(std::string newName) {
  // Clearing the field keeps the last non-empty text: deleting "Ann" letter by letter stores "An",
  // then "A", and the empty step stores nothing.
  if (newName.empty()) return;
  GetWorld().Get<Prefs>().SetString("PlayerName", newName);
  Log::Debug("Player Name updated: {}", newName);
}

// Locks the field even when it is empty; the name stored earlier then stays in Prefs and shows at
// the next Start.
void MenuController::SavePlayerName() {
  const std::string& name = playerNameInput->GetText();
  if (!name.empty()) {
    GetWorld().Get<Prefs>().SetString("PlayerName", name);
    Log::Debug("Player Name saved as: {}", name);
  }
  playerNameInput->interactable = false;
}

void MenuController::ShowBBanerAd() {
  if (frontend_ads::Present()) frontend_ads::ShowNativeBannerAd();
}
void MenuController::hideBanner() {
  if (frontend_ads::Present()) frontend_ads::HideNativeBannerAd();
}
void MenuController::SHowInterstitial() {
  if (frontend_ads::Present()) frontend_ads::ShowInterstitialAd(false);
}
void MenuController::RemoveAds_CallBack() {
  // Reads the purchase flag without setting it, so "Remove_Ads" must be stored before this is
  // called.
  if (GetWorld().Get<Prefs>().GetInt("Remove_Ads") == 1 && removeAdBtn) removeAdBtn->SetActive(false);
}
void MenuController::remove_adsBtn() { Click(); }

void MenuController::RateUs() {
  Click();
  Device& device = GetWorld().Get<Device>();
  // The address ends in "id=", so the app's identifier completes it.
  device.OpenURL(storeDetailsUrl + device.identifier);
}
void MenuController::wyndloft_MoreGame() {
  Click();
  GetWorld().Get<Device>().OpenURL(developerPageUrl);
}
void MenuController::Wyndloft_Privacy() {
  Click();
  GetWorld().Get<Device>().OpenURL(privacyPolicyUrl);
}
void MenuController::Wyndloft_term() { Click(); }
void MenuController::exitGame() {
  Click();
  GetWorld().Get<Device>().Quit();
}

void MenuController::RandomShoot() {
  if (RandomSound) SoundManager::Instance->FX->PlayOneShot(RandomSound, 0.1f);
}
void MenuController::PlaySound(std::shared_ptr<AudioClip> clip) {
  if (clip) SoundManager::Instance->FX->PlayOneShot(std::move(clip), 1.3f);
}

// Takes ram in GB: 4 becomes 4096 MB, the same limit as in OnEnable. It can only set level 0; a
// device with more memory keeps its level.
void MenuController::Apply_Quality_Settings(int ram) {
  if (ram * 1024 >= GetWorld().Get<Device>().SystemMemoryMB()) GetWorld().Get<RenderSettings>().qualityLevel = 0;
}
