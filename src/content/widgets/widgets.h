#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace ember {

// The game's one set of widgets. Sizes are canvas units of the 1920x1080
// reference, where the canvas matches the screen's height: a button of 132
// units is an eighth of any screen's height.

inline constexpr float kButtonHeight = 132;

enum class ButtonLook { Primary, Secondary };

struct ButtonWidget {
  Ref<Object> root;
  Ref<Button> button;
  Ref<Image> background;
  Ref<IconImage> icon;
  Ref<Text> label;
  Ref<Object> keyCap;
  Ref<Image> ring;  // icon buttons: a cooldown ring, empty until fillAmount rises
};

/// A large rounded button: icon on the left, label, and the key cap on the
/// right on desktops. Place it with `.root`'s UiRect (132 high by default).
ButtonWidget AddButton(Object& parent, std::string label, Icon icon, std::function<void()> action, Key key = Key::None,
                       ButtonLook look = ButtonLook::Primary);
/// A round button with an icon alone, for the HUD.
ButtonWidget AddIconButton(Object& parent, Icon icon, std::function<void()> action, Key key = Key::None);

/// A centred panel with a title over a dimmed screen; buttons stack under the
/// title. The dialog frees the desktop pointer while it is shown.
struct Dialog {
  Ref<Object> root;  // hide or show this
  Ref<Object> panel;
  Ref<Text> title;
  Ref<Object> body;  // where AddButton puts rows
  ButtonWidget AddButton(std::string label, Icon icon, std::function<void()> action, Key key = Key::None);
  /// Any row of the given height under the buttons (a slider, a toggle).
  Object& AddRow(std::string name, float height);
  int rows = 0;
  float used = 0;
};
Dialog AddDialog(Canvas& canvas, std::string title);
/// The row of a won panel that pays the level's `reward` as the panel opens:
/// the coin balance counting up to its new amount, and what was earned.
void AddRewardRow(Dialog& won, int reward);

/// A health or hunger style bar: icon, rounded track and fill, value text.
struct BarWidget {
  Ref<Object> root;
  Ref<Image> fill;
  Ref<IconImage> icon;
  Ref<Text> value;
  void Set(float amount, const std::string& text = {});
};
BarWidget AddBar(Object& parent, Icon icon, Color fill);
/// A slim bar floating `height` metres over an object (a creature's health),
/// facing the camera; hidden behind what stands in front of it.
BarWidget AddWorldBar(Object& over, Color fill, float height = 2);
/// A world canvas `size` units across at `at` under `parent` (a sign, a
/// label over a thing): it turns to face the camera and lets touches through.
UiRect& AddBillboard(Object& parent, std::string name, glm::vec3 at, glm::vec2 size, float metresPerUnit);

struct SliderWidget {
  Ref<Object> root;
  Ref<Slider> slider;
  Ref<Text> label;
  Ref<Text> value;
};
/// Label, track with handle, and the value; fills its parent row.
SliderWidget AddLabelledSlider(Object& parent, std::string label, float min, float max, float value);

struct ToggleWidget {
  Ref<Object> root;
  Ref<Toggle> toggle;
  Ref<Text> label;
};
ToggleWidget AddToggle(Object& parent, std::string label, bool on, Icon icon = Icon::None);

struct TextFieldWidget {
  Ref<Object> root;
  Ref<TextField> field;
};
TextFieldWidget AddTextField(Object& parent, std::string placeholder, size_t characterLimit = 16);

/// A child with a box and nothing drawn.
UiRect& AddBox(Object& parent, std::string name);
/// The face of a panel drawn on `box`: the panel colour (or `color`), corners
/// rounded by `radius`, and the panel's edge.
Image& AddPanelFace(Object& box, float radius = 44);
Image& AddPanelFace(Object& box, float radius, Color color);

/// Keeps a box no wider than its parent less `margin` canvas units each side,
/// and no wider than `widest`: a centred panel that gives way on narrow screens.
class FitWidth : public Component {
 public:
  float widest = 860;
  float margin = 0;
  void LateUpdate() override;
};
/// A label filling `parent`, shrinking to fit.
Text& AddLabel(Object& parent, std::string text, float size, FontStyle font = FontStyle::Medium,
               Color color = Rgb(0xfff1e0));

}  // namespace ember
