#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/input/key.h"

namespace ember {

class Canvas;
class Graphic;
class Selectable;

/// The interface's event system. Each frame, right after Input, it sends every
/// touch to the top-most raycast target under it: a touch that begins on a
/// selectable belongs to it until it ends, so several fingers can hold several
/// buttons at once. Keys of visible buttons press them too. Runs headless.
class Ui : public System {
 public:
  using System::System;
  static constexpr int kOrder = -900;
  int Order() const override { return kOrder; }
  void BeginFrame() override;
  void FocusChanged(bool focused) override;

  /// True while the touch is over an interface element that takes touches.
  /// World input (looking, aiming) should ignore a touch that began over UI.
  bool IsPointerOverUi(int64_t touchId) const;
  bool IsPointerOverUi(glm::vec2 pixel) const;
  /// The touch began on an interface element (it stays the interface's).
  bool TouchClaimed(int64_t touchId) const;
  /// The top-most raycast target under a pixel of the screen, or nullptr.
  Graphic* Raycast(glm::vec2 pixel) const;

  /// The field receiving typed text, if any.
  Selectable* TextFocus() const { return textFocus_.Get(); }
  void SetTextFocus(Selectable* field);

  /// Enabled canvases in drawing order.
  std::vector<Canvas*> Canvases() const;
  /// Active graphics of a canvas in drawing order.
  static void CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out);
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  struct Press {
    int64_t touch;
    Ref<Selectable> target;
    bool inside;
  };
  Selectable* SelectableUnder(Graphic* hit) const;
  bool Inside(const Selectable& target, glm::vec2 pixel) const;
  void RouteTouches();
  void RouteKeys();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Press> presses_;
  std::vector<int64_t> over_;     // touches over UI this frame
  std::vector<int64_t> claimed_;  // touches that began over UI
  std::vector<std::pair<Key, Ref<Selectable>>> keyHeld_;
  Ref<Selectable> textFocus_;
};

}  // namespace ember
