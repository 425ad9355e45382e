/*
 * Looks up objects and buttons in the running world for scripts to check or tap. The name search
 * asks only that an object be active in the hierarchy, while both button searches also demand that
 * the button is interactable and that a UI raycast at its drawn middle reaches it. Nothing is kept
 * between calls, so a result holds only for the moment of asking.
 */
#include "tools/autoplay/screen.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace emberwood::autoplay {
using namespace ember;

namespace {
// Depth first: a child's whole subtree is searched before its next sibling. An inactive child is
// skipped with everything below it, and `under` itself is not compared.
Object* FindShownUnder(const Object& under, const std::string& name) {
  for (Object* child : under.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (Object* found = FindShownUnder(*child, name)) return found;
  }
  return nullptr;
}

/// On the screen and not covered: a finger on its middle would land on it.
bool OnScreen(World& world, const Button& button) {
  const auto* rect = button.GetComponent<UiRect>();
  if (!rect) return false;
  const glm::vec2 at = rect->DrawnRect().Center();
  const glm::vec2 screen = world.Get<Input>().ScreenSize();
  if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return false;
  const Graphic* hit = world.Get<Ui>().Raycast(at);
  // The ray may land on a label or icon inside the button, so a hit on a descendant counts too.
  return hit && (&hit->Owner() == &button.Owner() || hit->Owner().IsChildOf(button.Owner()));
}
}  // namespace

Object* FindShown(World& world, const std::string& name) {
  for (Object* root : world.Roots())
    if (root->ActiveInHierarchy()) {
      if (root->Name() == name) return root;
      if (Object* found = FindShownUnder(*root, name)) return found;
    }
  return nullptr;
}

Button* FindIconButton(World& world, Icon icon) {
  for (IconImage* image : world.FindObjectsOfType<IconImage>()) {
    if (image->icon != icon) continue;
    // Only the icon's direct parent is tried as the button.
    Object* parent = image->Owner().Parent();
    Button* button = parent ? parent->GetComponent<Button>() : nullptr;
    if (button && button->IsInteractable() && OnScreen(world, *button)) return button;
  }
  return nullptr;
}

std::vector<Button*> PressableButtons(World& world) {
  std::vector<Button*> found;
  for (Button* button : world.FindObjectsOfType<Button>())
    if (button->IsInteractable() && OnScreen(world, *button)) found.push_back(button);
  return found;
}

glm::vec2 ShareOf(World& world, const Object& element) {
  const auto* rect = element.GetComponent<UiRect>();
  // Without a UiRect the answer is the middle of the screen.
  if (!rect) return glm::vec2(0.5f);
  return rect->DrawnRect().Center() / world.Get<Input>().ScreenSize();
}

}  // namespace emberwood::autoplay
