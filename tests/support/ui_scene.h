#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/test_world.h"

namespace ember::test {

/// A screen canvas in the test world, with shortcuts to place boxes and to
/// touch the screen through Input's injection, as automated play does.
class UiScene {
 public:
  explicit UiScene(TestWorld& t, glm::vec2 screen = {1920, 1080});
  Canvas& canvas() { return *canvas_; }
  Input& input() { return t_->Get<Input>(); }

  /// A box with an image, anchored at `anchor` (also its pivot).
  UiRect& AddImage(Object& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  UiRect& AddImage(std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return AddImage(canvas_->Owner(), std::move(name), anchor, position, size);
  }
  /// A button counting its clicks into `clicks`.
  Button& AddButton(std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int* clicks);

  void Down(int64_t id, glm::vec2 p) { input().InjectTouchDown(id, p); }
  void Move(int64_t id, glm::vec2 p) { input().InjectTouchMove(id, p); }
  void Up(int64_t id, glm::vec2 p) { input().InjectTouchUp(id, p); }
  void Tap(int64_t id, glm::vec2 p) {
    Down(id, p);
    Up(id, p);
  }
  void Frame() { t_.Frames(1); }

 private:
  TestWorld& t_;
  Canvas* canvas_ = nullptr;
};

}  // namespace ember::test
