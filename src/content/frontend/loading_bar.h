#pragma once
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember::frontend {

/// Fills a bar over the loading wait, from when it is shown.
class LoadingBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> percent;
  float seconds = 7;  // game time to fill

  void OnEnable() override { shownAt_ = GetWorld().time.time; }
  void Update() override;

 private:
  double shownAt_ = 0;
};

}  // namespace ember::frontend
