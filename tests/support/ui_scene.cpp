/*
 * Sets up a canvas at a chosen screen size and hangs anchored images and buttons on it for touch
 * tests.
 */
#include "support/ui_scene.h"

namespace ember::test {

UiScene::UiScene(TestWorld& t, glm::vec2 screen) : t_(t) {
  // Set before the canvas exists, so its first frame already runs at this size.
  t->Get<Input>().SetScreenSize(screen);
  Object& root = t->CreateObject("Canvas");
  canvas_ = &AddScreenCanvas(root);
  t.Frames(1);
}

UiRect& UiScene::AddImage(Object& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Object& o = t_->CreateObject(std::move(name), &parent);
  UiRect& rect = o.AddComponent<UiRect>();
  rect.Anchor(anchor, position, size);
  o.AddComponent<Image>();
  return rect;
}

Button& UiScene::AddButton(std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int* clicks) {
  UiRect& rect = AddImage(std::move(name), anchor, position, size);
  Button& button = rect.Owner().AddComponent<Button>();
  // The counter is kept by pointer and must outlive the button's clicks.
  if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
  return button;
}

}  // namespace ember::test
