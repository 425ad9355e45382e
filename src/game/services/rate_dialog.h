#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/text.h"

/// The five-star rating dialog. It stops game time while it is up; four or
/// five stars lead on to the store's review, fewer only close it.
class NativeAndroidRateDialogListener : public ember::Component {
 public:
  // A star shows its outline until it is chosen, then fills.
  ember::Color passiveStar{1, 1, 1, 0.45f};
  ember::Color activeStar{1, 0.82f, 0.34f, 1};
  ember::Ref<ember::Text> title;
  std::vector<ember::Ref<ember::IconImage>> stars;  // in order; each star's object is named "0" to "4"
  ember::Ref<ember::Object> finalPanel;
  ember::Ref<ember::Button> rateButton;
  ember::Ref<ember::Button> exitButton;
  int index = 1;
  std::string productName = "Emberwood";

  void Start() override;
  void starsClicked(ember::Object& star);
  void rateInStoreClicked();
  void laterBtnClicked();
};

/// A small waiting panel for the rating screen: "loading", then an OK button.
class IOSRateMenuSupportManager : public ember::Component {
 public:
  ember::Ref<ember::Object> txt_Loading, txt_Ok;
  float timer = 1.0f;

  void Start() override;
  void Update() override;
  void okButtonCLicked();
};

/// An overlay that removes itself when asked.
class InAppLoadingMenu : public ember::Component {
 public:
  void destroyMe();
};
