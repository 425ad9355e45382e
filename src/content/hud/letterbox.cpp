#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/demo_letterbox.h"

namespace ember::hud {
namespace {

constexpr float kBarHeight = 125;  // canvas units: the slide brings the whole bar in

/// A black bar just off the screen's top (edge 0) or bottom (edge 1).
void AddBar(Object& canvas, const char* name, float edge) {
  Object& bar = canvas.GetWorld().CreateObject(name, &canvas);
  UiRect& rect = bar.AddComponent<UiRect>();
  rect.anchorMin = {0, edge};
  rect.anchorMax = {1, edge};
  rect.pivot = {0.5f, 1 - edge};
  rect.sizeDelta = {0, kBarHeight};
  bar.AddComponent<Image>().color = Rgb(0x000000);
  bar.SetActive(false);
}

}  // namespace

void BuildLetterbox(World& world, GameManager& hub) {
  Object& root = world.CreateObject("CanvesBar");
  Object& canvas = world.CreateObject("MyCanvas", &root);
  AddScreenCanvas(canvas, 5);  // over the HUD, under the panels
  AddBar(canvas, "TopBox", 0);
  AddBar(canvas, "BottomBox", 1);
  canvas.SetActive(false);
  hub.CanvesBar = root.AddComponent<DemoLetterbox>();
}

}  // namespace ember::hud
