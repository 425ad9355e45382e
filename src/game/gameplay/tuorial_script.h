#pragma once
#include "engine/core/component.h"

/// The crafting tutorial's hooks, bound to its objects and buttons.
class TuorialScript : public ember::Component {
 public:
  int axebtnpressed = 0;
  ember::Ref<ember::Object> otherobj;
  bool onceclick = false;

  void AxeCLick(ember::Object& obj);
  /// The first time only: shows `obj` and frees the button of its parent.
  void CraftClick(ember::Object& obj);
  void OpenCraftingtable();
  void OpenCrafting();
  void CloseCrafting() {}
};
