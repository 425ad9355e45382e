/*
 * Builds the level's on-screen interface and connects it to the hub and the level controller.
 * BuildLevelHud creates the widgets, most of them hidden and the buttons with empty actions, and
 * returns references to them in a LevelHud. Wire then adds the button actions, hands the same
 * objects to the hub and the level, and works out the rule totals from the level row. The pieces
 * live on two canvases: the player's own, found by name, and a second one for what must stay in
 * view while the player's HUD is hidden. The player's canvas must therefore exist before the
 * build, and the hub's StartScene, if the level has one, must be set before Wire runs.
 */
#include "content/checkpoint/level_hud.h"

#include <fmt/format.h>

#include "content/checkpoint/levels.h"
#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/achivement_checker.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/rules_setter.h"
#include "game/levelmodes/timer_countdown.h"
#include "game/world/auto_turn_off.h"

namespace ember::checkpoint {
namespace {

// The left column of the HUD (coins, counters, rules, countdown) ends here, in canvas units.
constexpr float kLeftColumn = 400;

/// A rounded panel placed by anchor.
Object& Panel(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
              Color color = palette::kPanel) {
  UiRect& box = AddBox(parent, name).Anchor(anchor, at, size);
  Image& face = AddPanelFace(box.Owner(), 30, color);
  face.raycastTarget = false;  // shown for reading: touches go through to the stick and the view
  return box.Owner();
}

// The inset is left, top, right, bottom, measured inwards from the parent's edges, so the label's
// size follows from the parent's.
Text& Label(Object& parent, const std::string& name, std::string text, float size, glm::vec4 inset,
            Color color = palette::kText, FontStyle font = FontStyle::Bold) {
  UiRect& box = AddBox(parent, name).Stretch(inset.x, inset.y, inset.z, inset.w);
  return AddLabel(box.Owner(), std::move(text), size, font, color);
}

// Hidden unless `shown` is passed: most buttons wait for the game to call for them. The two
// decision choices pass true because the box round them does the hiding.
ButtonWidget Place(ButtonWidget w, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                   bool shown = false) {
  w.root->SetName(name);
  w.root->GetComponent<UiRect>()->Anchor(anchor, at, size);
  w.root->SetActive(shown);
  return w;
}

/// The talk panel along the top: who speaks and the line, read aloud when shown.
Object& BuildTalk(World& world, Object& canvas, int level, int index, const Talk& talk) {
  // Under the banner, clear of the left column (coins, counters, rules) and
  // the pause button: narrower on narrow screens.
  Object& panel = Panel(canvas, fmt::format("Talk {}", index), {0.5f, 0}, {0, 128}, {860, 200});
  auto& fit = panel.AddComponent<FitWidth>();
  // The talk panel is centred, so its width has to give way on both sides for it to clear the left
  // column; the margin is 400 + 20 = 420 units.
  fit.widest = 860;
  fit.margin = kLeftColumn + 20;
  // In the 200-unit-high panel the speaker gets 200 - 16 - 150 = 34 units at the top, and the line
  // below gets 200 - 58 - 18 = 124, enough for wrapped text.
  Label(panel, "Speaker", talk.speaker, 32, {36, 16, 36, 150}, palette::kAccentGlow);
  Text& line = Label(panel, "Line", talk.line, 40, {36, 58, 36, 18}, palette::kText, FontStyle::Medium);
  line.align = TextAlign::Left;
  // Finds the label made above by its name, so the two "Speaker" strings must stay equal.
  panel.GetComponent<UiRect>()->Owner().FindChild("Speaker")->GetComponentInChildren<Text>()->align = TextAlign::Left;
  auto& voice = panel.AddComponent<AudioSource>();
  // The key must match the one RegisterCheckpointSounds gives the clip: the level counts from 1
  // and the talk from 0, so the third line of level index 0 is "Talk 1.2".
  voice.clip = world.resources.Get<AudioClip>(fmt::format("Talk {}.{}", level + 1, index));
  voice.playOnAwake = true;
  voice.volume = 1.4f;
  // Built hidden, because the voice belongs to the moment the panel is shown, not to the building
  // of the level.
  panel.SetActive(false);
  return panel;
}

/// A counter pill: an icon and "current / total".
Object& Counter(Object& canvas, const std::string& name, Icon icon, glm::vec2 anchor, glm::vec2 at, Ref<Text>& current,
                Ref<Text>& total) {
  // `current` and `total` are handed back through the reference parameters; the returned object is
  // the whole pill, for showing and hiding. Across its 300 units the current number has 100 to
  // 170, the slash 160 to 200 and the total 190 to 270, so longer numbers need new insets in all
  // three.
  Object& pill = Panel(canvas, name, anchor, at, {300, 100});
  UiRect& glyph = AddBox(pill, "Icon").Anchor({0, 0.5f}, {56, 0}, {64, 64});
  glyph.Owner().AddComponent<IconImage>().icon = icon;
  current = Label(pill, "Current", "0", 48, {100, 10, 130, 10});
  Label(pill, "Slash", "/", 48, {160, 10, 100, 10}, palette::kTextMuted);
  total = Label(pill, "Total", "0", 48, {190, 10, 30, 10});
  return pill;
}

/// One of the four result marks of a decision.
Object& Mark(Object& panel, const std::string& name, Icon icon, Color color, const char* text) {
  // Each mark stretches over the whole result panel, so the marks lie on top of one another and
  // only one may be active at a time.
  UiRect& box = AddBox(panel, name);
  box.Stretch();
  UiRect& glyph = AddBox(box.Owner(), "Icon").Anchor({0.5f, 0}, {0, 90}, {120, 120});
  IconImage& image = glyph.Owner().AddComponent<IconImage>();
  image.icon = icon;
  image.color = color;
  Label(box.Owner(), "Text", text, 46, {30, 170, 30, 30}, color);
  box.Owner().SetActive(false);
  return box.Owner();
}

Dialog EndPanel(Canvas& canvas, const std::string& name, const char* title, Color color) {
  Dialog d = AddDialog(canvas, title);
  d.root->SetName(name);
  d.title->color = color;
  d.root->SetActive(false);
  return d;
}

/// Shows the coin balance as it stands.
class CoinLabel : public Component {
 public:
  Ref<Text> label;
  // Reads the saved balance on each update, so code that pays or charges coins only has to change
  // the "Coins" preference and need not know about this label.
  void Update() override { label->SetText(std::to_string(GetWorld().Get<Prefs>().GetInt("Coins"))); }
};

/// A pulse that the rules play and pause as a hint.
void AddPulse(Object& o) {
  auto& pulse = o.AddComponent<TweenAnimation>();
  pulse.kind = TweenAnimation::Kind::Scale;
  pulse.to = glm::vec3(1.1f);
  pulse.duration = 0.5f;
  // Repeats without end: half a second up to 1.1 times the size and half a second back, until it
  // is paused.
  pulse.loops = -1;
  pulse.loopType = LoopType::Yoyo;
  // Without this the button would pulse as soon as it appeared, and the hint would lose its
  // meaning.
  pulse.playOnEnable = false;
}

/// Keeps HUD pieces in step with the game: the measure button while the
/// thermometer is in hand, the skip button while the opening plays.
class HudFollower : public Component {
 public:
  Ref<Object> tempBtn, skipBtn, opening;
  // The opening is built inactive, so being inactive alone could mean "not started yet" as well as
  // "over". This flag is set once the opening has been seen running, and only then does inactive
  // count as over.
  bool openingSeen = false;
  void Update() override {
    GameManager* hub = GameManager::Instance.Get();
    if (tempBtn && hub) {
      // The thermometer is recognised by "Temperature" in the held object's name, so renaming that
      // object would keep the measure button from showing.
      const bool thermometer =
          hub->CurrentHolding && hub->CurrentHolding->Name().find("Temperature") != std::string::npos;
      // Switches only on a change, so the button is not set active again on every frame while the
      // tool is held.
      if (tempBtn->ActiveSelf() != thermometer) tempBtn->SetActive(thermometer);
    }
    // In levels without an opening the reference is empty and the skip button is left alone here.
    if (skipBtn && opening) {
      if (opening->ActiveSelf()) openingSeen = true;
      if (openingSeen && !opening->ActiveSelf() && skipBtn->ActiveSelf()) skipBtn->SetActive(false);
    }
  }
};

// Adds to the listeners the button already has and replaces none, so calling it twice for one
// button would run both actions. The Button component must sit on the object itself.
void OnClick(const Ref<Object>& button, std::function<void()> action) {
  button->GetComponent<Button>()->onClick.AddListener(std::move(action));
}

}  // namespace

void LevelHud::Wire(GameManager& hub, LevelHandler& level, const LevelRow& row) {
  // The listeners outlive this call and possibly the LevelHud as well, so they capture their own
  // copies of these references and never `this`.
  Ref<GameManager> g = hub;
  Ref<LevelHandler> l = level;
  Button& fire = *fireBtn->GetComponent<Button>();
  // Firing uses press and release instead of a click, so the hub learns both when the finger goes
  // down and when it lifts. Measuring below works the same way.
  fire.onPress.AddListener([g] { g->SHootDown(); });
  fire.onRelease.AddListener([g] { g->SHootup(); });
  Button& measure = *tempBtn->GetComponent<Button>();
  measure.onPress.AddListener([g] { g->CheckTempDown(); });
  measure.onRelease.AddListener([g] { g->MeasureReleased(); });
  OnClick(throwBtn, [g] { g->ThrowObj(); });
  OnClick(callBtn, [g] { g->CallPerson(); });
  // The choices replace the decision button, and go as soon as one is pressed.
  Ref<Object> decide = decisionBtn, choices = decisionChoices;
  // Captures copies of the two references for the same reason as the hub's above.
  OnClick(decisionBtn, [decide, choices] {
    decide->SetActive(false);
    choices->SetActive(true);
  });
  OnClick(saveDecision, [g, choices] {
    choices->SetActive(false);
    g->SavePath();
  });
  OnClick(killDecision, [g, choices] {
    choices->SetActive(false);
    g->KillPath();
  });
  OnClick(skipBtn, [g] { g->SkipScene(); });
  OnClick(continueBtn, [l] { l->AfterStop(); });
  OnClick(driveBtn, [g] { g->GetInCar(); });
  nextLevel->onClick.AddListener([g] { g->NextOnWIn(); });
  wonMenu->onClick.AddListener([g] { g->gotoMenu(); });
  restart->onClick.AddListener([g] { g->Restart(); });
  menu->onClick.AddListener([g] { g->gotoMenu(); });

  // From here on the hub and this HUD refer to the same objects; nothing is copied, so hiding one
  // through the hub hides the widget built here.
  hub.CallBtn = callBtn;
  hub.DecisionBtn = decisionBtn;
  hub.KillDecision = killDecision;
  hub.MedicalDecision = medicalDecision;
  hub.TempBtn = tempBtn;
  hub.handerror = handError;
  hub.AchivementPnl = achievement;
  hub.survivor = survivor;
  hub.killedInfected = killedInfected;
  hub.Killedwrong = killedWrong;
  hub.SavedWrong = savedWrong;
  hub.ScanFiller = scanFiller;
  hub.ScanFillObj = scanFill;
  hub.coins = coins;
  hub.FireBtn = fireBtn;
  hub.ThrowButton = throwBtn;
  hub.Blood = blood;
  hub.LevelCompletePnl = won;
  hub.LevelFailePnl = failed;
  hub.DriveBtn = driveBtn;
  hub.coinparent = coinParent;
  // These are the names of the templates that BuildLevelHud registers for the rising coin amounts;
  // a change to either name must be made in both places.
  hub.IncreaseCoinAnim = "CoinGain";
  hub.DecreaseCoinAnim = "CoinLoss";

  level.TalkingCanves = talks;
  level.KillCounter = killCounter;
  level.CurrentKillTxt = currentKill;
  level.TotalKillText = totalKill;
  // The level's PauseBtn is the "Continue" button, which calls AfterStop, and not a button that
  // pauses the game.
  level.PauseBtn = continueBtn;
  level.HalfInfectedCanves = halfInfected;
  auto& countdown = timer->AddComponent<TimerCountdown>();
  // The component gets at least one minute even when the level has no limit. In that case
  // level.Timer stays empty and the panel keeps the hidden state it was built with. With `minutes`
  // at 0 the values are 1 and no timer; with 3 they are 3 and the panel.
  countdown.timeInMinutes = std::max(row.minutes, 1);
  countdown.uiText = timerText;
  level.Timer = row.minutes > 0 ? timer : Ref<Object>();
  auto& result = achievement->AddComponent<AchivementChecker>();
  result.SurvivalBlock = true;
  level.Achievement = result;

  auto& r = rules->AddComponent<RulesSetter>();
  r.MainRules = rules;
  int infected = 0;
  // Only fully infected people count as ones to take away; the half-infected fall in with those to
  // save.
  for (Health p : row.queue) infected += p == Health::Infected;
  const int people = static_cast<int>(row.queue.size());
  r.TotalCheck = people;
  r.TotalKill = infected;
  // In a level with wounded, their number is the target to save, and otherwise it is everyone in
  // the queue who is not infected. A queue of Healthy, HalfInfected, Healthy, Infected with no
  // wounded gives 4 to check, 1 to take away and 3 to save.
  r.TotalSave = row.wounded.empty() ? people - infected : static_cast<int>(row.wounded.size());
  // Fixed for all levels, unlike the other totals, which come from the level row.
  r.TotalWrong = 3;
  // Needs the four rows that BuildLevelHud adds; the indexes are not checked.
  r.Main1 = ruleRows[0];
  r.Main2 = ruleRows[1];
  r.Main3 = ruleRows[2];
  r.Main4 = ruleRows[3];
  // Pairs each rule's number fields with a row of the panel. The order must be that of `rowNames`
  // in BuildLevelHud: checked, taken away, saved, wrong. Swapping two entries would show the
  // counts beside the wrong names.
  Ref<Text>* counts[4][2] = {{&r.currentCheckTxt, &r.TotalCheckTxt},
                             {&r.CurrentKillTxt, &r.TotalKillTxt},
                             {&r.CurrentSaveTxt, &r.TotalSaveTxt},
                             {&r.CurrentWrongTxt, &r.TotalWrongTxt}};
  for (int i = 0; i < 4; ++i) {
    *counts[i][0] = ruleCurrent[static_cast<size_t>(i)];
    *counts[i][1] = ruleTotal[static_cast<size_t>(i)];
  }
  level.Rules = r;

  // Sits on the level panels, not on the player's canvas, because it has to go on working while
  // the HUD is hidden during the opening.
  auto& follower = panels->AddComponent<HudFollower>();
  follower.tempBtn = tempBtn;
  follower.skipBtn = skipBtn;
  // Read once, here: a StartScene given to the hub after this call would go unnoticed and the skip
  // button would not be hidden at its end.
  follower.opening = hub.StartScene ? Ref<Object>(hub.StartScene->Owner()) : Ref<Object>();
  coins->AddComponent<CoinLabel>().label = coinText;
}

LevelHud BuildLevelHud(World& world, GameManager& hub, int level) {
  // The canvas is looked up by name, so the player has to be built first. Without it there is
  // nothing to attach the HUD to, and the build stops with an error.
  Object* found = world.Find("PlayerUiCanvas");
  if (!found) throw ResourceError("the level HUD needs the player's canvas 'PlayerUiCanvas'");
  Object& canvas = *found;
  const LevelRow& row = Level(level);
  LevelHud h;
  for (size_t i = 0; i < row.talks.size(); ++i)
    h.talks.push_back(BuildTalk(world, canvas, level, static_cast<int>(i), row.talks[i]));

  // A queue makes this a checkpoint level, where the counter carries a person's icon; elsewhere it
  // carries a ghost.
  const bool checkpoint = !row.queue.empty();
  h.killCounter = Counter(canvas, "KillCounter", checkpoint ? Icon::Account : Icon::Ghost, {0, 0}, {40, 160},
                          h.currentKill, h.totalKill);
  // The counter has the same top left corner as the rules panel, {40, 160}, so showing both at
  // once would make them overlap.
  h.killCounter->SetActive(false);
  h.coins = Panel(canvas, "Coins", {0, 0}, {40, 40}, {280, 100});  // the top of the left column
  UiRect& coinIcon = AddBox(*h.coins, "Icon").Anchor({0, 0.5f}, {56, 0}, {64, 64});
  coinIcon.Owner().AddComponent<IconImage>().icon = Icon::Coins;
  coinIcon.Owner().GetComponent<IconImage>()->color = Rgb(0xffd257);
  h.coinText = Label(*h.coins, "Amount", "0", 48, {100, 10, 30, 10}, Rgb(0xffd257));
  h.coins->SetActive(false);

  // Buttons: the right thumb's column, clear of the banner strip.
  h.fireBtn = Place(AddIconButton(
                        canvas, Icon::Crosshairs, [] {}, Key::F),
                    "FireBtn", {1, 1}, {-260, -260}, {200, 200})
                  .root;
  h.throwBtn = Place(AddButton(
                         canvas, "Throw", Icon::ArrowUp, [] {}, Key::G, ButtonLook::Secondary),
                     "ThrowButton", {1, 1}, {-80, -612}, {380, kButtonHeight})
                   .root;
  // The use button takes the 420 units left of -80 and so ends at -500; this one starts at -520
  // and leaves a gap of 20.
  h.tempBtn = Place(AddButton(
                        canvas, "Measure", Icon::Fire, [] {}, Key::R),
                    "TempBtn", {1, 1}, {-520, -480}, {400, kButtonHeight})  // left of the use button
                  .root;
  // Call, Decide and Drive share one place at the bottom centre, and Decide and Drive also share
  // the E key, so no two of them should be visible together.
  h.callBtn = Place(AddButton(
                        canvas, "Call next", Icon::Hand, [] {}, Key::C),
                    "CallBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight})
                  .root;
  h.decisionBtn = Place(AddButton(
                            canvas, "Decide", Icon::Axe, [] {}, Key::E),
                        "DecisionBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight})
                      .root;
  AddPulse(*h.throwBtn);
  AddPulse(*h.decisionBtn);
  UiRect& choices = AddBox(canvas, "DecisionChoices").Anchor({0.5f, 1}, {0, -380}, {900, kButtonHeight});
  h.decisionChoices = choices.Owner();
  // Each choice is 420 wide and held to one end of the 900-unit box, which leaves 60 units between
  // them against a slip of the thumb.
  h.saveDecision = Place(AddButton(
                             choices.Owner(), "Let through", Icon::Check, [] {}, Key::Num1),
                         "SaveDecision", {0, 0.5f}, {0, 0}, {420, kButtonHeight}, true)
                       .root;
  h.killDecision = Place(AddButton(
                             choices.Owner(), "Take away", Icon::Close, [] {}, Key::Num2, ButtonLook::Secondary),
                         "KillDecision", {1, 0.5f}, {0, 0}, {420, kButtonHeight}, true)
                       .root;
  h.decisionChoices->SetActive(false);
  h.driveBtn = Place(AddButton(
                         canvas, "Drive", Icon::Car, [] {}, Key::E),
                     "DriveBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight})
                   .root;

  // The measuring bar over the crosshair.
  Object& bar = Panel(canvas, "ScanFill", {0.5f, 0.5f}, {0, 120}, {420, 40}, Rgb(0x07080c, 0.7f));
  UiRect& fillBox = AddBox(bar, "Fill").Stretch(6, 6, 6, 6);
  Image& fill = fillBox.Owner().AddComponent<Image>();
  fill.color = palette::kAccent;
  fill.fillAmount = 0;
  // The 40-unit bar less 6 on either side leaves a fill 28 high, so a radius of 14 makes its ends
  // fully round.
  fill.cornerRadius = 14;
  h.scanFill = bar;
  h.scanFiller = fill;
  bar.SetActive(false);

  // Notices in the middle.
  Object& half = Panel(canvas, "HalfInfected", {0.5f, 0.5f}, {0, -150}, {880, 120}, Rgb(0x5a3a10, 0.9f));
  // The left inset of 80 keeps the text clear of the badge, which reaches 60 units into the
  // notice.
  Label(half, "Text", "Signs of infection, but not turned: treat, do not shoot.", 40, {80, 10, 30, 10});
  half.AddComponent<AutoTurnOff>().TimerToTurnOff = 5;
  auto& halfFit = half.AddComponent<FitWidth>();
  halfFit.widest = 880;
  halfFit.margin = kLeftColumn + 60;  // the badge stands out over its left end
  half.SetActive(false);
  h.halfInfected = half;
  Object& hand = Panel(canvas, "HandError", {0.5f, 0.5f}, {0, -20}, {700, 110}, Rgb(0x5a1410, 0.9f));
  Label(hand, "Text", "Your hands are full. Throw what you hold first.", 40, {30, 10, 30, 10});
  hand.AddComponent<AutoTurnOff>().TimerToTurnOff = 2.5f;
  hand.SetActive(false);
  h.handError = hand;
  // The half-infected mark: a pulsing medical badge on the notice's left end (they show together).
  Object& medical = Panel(half, "MedicalDecision", {0, 0.5f}, {-60, 0}, {120, 120}, Rgb(0x1a6a3a, 0.95f));
  UiRect& medicalGlyph = AddBox(medical, "Icon");
  medicalGlyph.Stretch(20, 20, 20, 20);
  medicalGlyph.Owner().AddComponent<IconImage>().icon = Icon::Heart;
  AddPulse(medical);
  // The same five seconds as the notice, so that the two go together.
  medical.AddComponent<AutoTurnOff>().TimerToTurnOff = 5;
  // As a child of the notice, the badge can be seen only while both are active. The level holds
  // the notice and the hub holds the badge, so each has to show its own part.
  medical.SetActive(false);
  h.medicalDecision = medical;

  // The red of a bad wound over everything.
  UiRect& bloodBox = AddBox(canvas, "Blood");
  bloodBox.Stretch();
  Image& blood = bloodBox.Owner().AddComponent<Image>();
  blood.color = Rgb(0x8a0a06, 0.45f);
  blood.softness = 260;
  // The red covers the whole canvas; if it took touches, the buttons and the stick beneath it
  // would stop answering while the player is hurt.
  blood.raycastTarget = false;
  h.blood = bloodBox.Owner();
  h.blood->SetActive(false);

  // The rules panel on the left, under the objective panel.
  Object& rules = Panel(canvas, "Rules", {0, 0}, {40, 160}, {kLeftColumn - 40, 290});
  // The order of names and icons is tied to the table of counts in Wire.
  const char* rowNames[] = {"Checked", "Taken away", "Saved", "Wrong"};
  const Icon rowIcons[] = {Icon::Account, Icon::Close, Icon::Check, Icon::Alert};
  for (int i = 0; i < 4; ++i) {
    // The rows start at 24, 88, 152 and 216, each 60 high, so the last ends at 276 inside the
    // 290-unit panel. A fifth row would need a taller one.
    UiRect& r = AddBox(rules, fmt::format("Main{}", i + 1)).Anchor({0.5f, 0}, {0, 24 + 64.0f * i}, {340, 60});
    UiRect& glyph = AddBox(r.Owner(), "Icon").Anchor({0, 0.5f}, {14, 0}, {44, 44});
    glyph.Owner().AddComponent<IconImage>().icon = rowIcons[i];
    Text& name = Label(r.Owner(), "Name", rowNames[i], 32, {72, 4, 118, 4}, palette::kText, FontStyle::Medium);
    name.align = TextAlign::Left;
    // In the 340-unit row the current number has 226 to 276, the slash 276 to 296 and the total
    // 296 to 336.
    h.ruleCurrent.push_back(Label(r.Owner(), "Current", "0", 36, {226, 4, 64, 4}));
    Label(r.Owner(), "Slash", "/", 36, {276, 4, 44, 4}, palette::kTextMuted);
    h.ruleTotal.push_back(Label(r.Owner(), "Total", "0", 36, {296, 4, 4, 4}));
    h.ruleRows.push_back(r.Owner());
  }
  h.rules = rules;
  rules.SetActive(false);

  // Panels over the HUD: the decision's result and the level's end.
  Object& top = world.CreateObject("LevelPanels");
  Canvas& over = AddScreenCanvas(top, 12);
  // The countdown, under the coins, stays in sight while the car's controls replace the HUD.
  // In the left column, under the coins and the kill counter.
  h.timer = Panel(top, "Timer", {0, 0}, {40, 280}, {280, 100});
  // The starting text is only the full minutes, such as "03:00" for 3; the countdown added in Wire
  // writes to this label afterwards.
  h.timerText = Label(*h.timer, "Time", fmt::format("{:02}:00", row.minutes), 58, {10, 8, 10, 8});
  // Digits of equal width keep the time from shifting sideways as it counts down.
  h.timerText->tabularDigits = true;
  h.timer->SetActive(false);
  // The cut-scenes' own buttons stay over them while the HUD is hidden.
  h.skipBtn = Place(AddButton(
                        top, "Skip", Icon::ChevronRight, [] {}, Key::Space, ButtonLook::Secondary),
                    "SkipBtn", {1, 1}, {-80, -200}, {380, kButtonHeight})
                  .root;
  // Shares the space bar with the skip button, so the two should not be on screen together.
  h.continueBtn = Place(AddButton(
                            top, "Continue", Icon::Play, [] {}, Key::Space),
                        "PauseBtn", {0.5f, 1}, {0, -220}, {520, kButtonHeight})
                      .root;
  Object& result = Panel(top, "AchivementPnl", {0.5f, 0.5f}, {0, -30}, {640, 320});  // under the talk
  h.achievement = result;
  // The amounts in these four texts are plain words, repeated in the coin templates below; the two
  // places must agree.
  h.survivor = Mark(result, "survivor", Icon::Check, palette::kGood, "Right call: healthy, let through. +100");
  h.killedInfected = Mark(result, "killedInfected", Icon::Check, palette::kGood, "Right call: infected, stopped. +100");
  h.killedWrong = Mark(result, "Killedwrong", Icon::Close, palette::kHealth, "Wrong: that one was healthy. -50");
  h.savedWrong = Mark(result, "SavedWrong", Icon::Close, palette::kHealth, "Wrong: you let the infection through. -50");
  result.SetActive(false);

  Dialog won = EndPanel(over, "LevelCompletePnl", "Level complete", palette::kGood);
  AddRewardRow(won, Level(level).reward);  // the level's pay, as the menu promised it
  h.nextLevel = won.AddButton("Next level", Icon::Play, [] {}).button;
  h.wonMenu = won.AddButton("Menu", Icon::Home, [] {}).button;
  h.won = won.root;
  Dialog failed = EndPanel(over, "LevelFailePnl", "Level failed", palette::kHealth);
  h.restart = failed.AddButton("Try again", Icon::Refresh, [] {}).button;
  h.menu = failed.AddButton("Menu", Icon::Home, [] {}).button;
  h.failed = failed.root;
  h.panels = top;

  // Coins won or lost rise from the coin display.
  UiRect& coinFx = AddBox(*h.coins, "CoinFx");
  coinFx.Stretch();
  // Lies inside the coin panel, so the rising amounts can be seen only while that panel is shown.
  h.coinParent = coinFx.Owner();
  // The templates belong to the world, and a name already registered is left as it is, so building
  // the HUD again in the same world does not add them twice.
  for (auto [name, text, color] :
       {std::tuple{"CoinGain", "+100", palette::kGood}, std::tuple{"CoinLoss", "-50", palette::kHealth}})
    if (!world.templates.Has(name))
      world.templates.Add(name, [text, color](Object& root) {
        UiRect& box = root.AddComponent<UiRect>();
        // Placed from the panel's right edge: 240 wide and ending 250 beyond it, the text starts
        // 10 units clear of the panel.
        box.Anchor({1, 0.5f}, {250, 0}, {240, 70});  // beside the amount, not over it
        Text& label = root.AddComponent<Text>();
        label.text = text;
        label.fontSize = 54;
        label.font = FontStyle::Bold;
        label.color = color;
        label.shadow = true;
        auto& rise = root.AddComponent<TweenAnimation>();
        rise.kind = TweenAnimation::Kind::MoveLocal;
        rise.useFrom = false;
        rise.to = {0, 90, 0};
        rise.duration = 1.1f;
        // Slightly longer than the 1.1 s rise, so the text finishes its way up before it
        // disappears.
        root.AddComponent<AutoTurnOff>().TimerToTurnOff = 1.2f;
      });
  h.skipBtn->SetActive(level == 0);  // the opening can be skipped from its first second
  (void)hub;
  return h;
}

}  // namespace ember::checkpoint
