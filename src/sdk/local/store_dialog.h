#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/store.h"

namespace ember::sdk {

/// The local store's own purchase dialog: the product, its price, a line
/// saying that no money is charged, "Buy" and "Cancel". It sits on a screen
/// canvas of its own above the game's, outlives scene loads, and answers
/// exactly once: closing it any other way counts as "Cancel".
class StoreDialog : public Component {
 public:
  static constexpr int kSortOrder = 900;  // above the game's panels

  /// Raised with true for "Buy", false for "Cancel", before the dialog goes.
  Event<bool> onAnswer;
  Ref<Button> buy, cancel;
  Ref<Text> title, price;

  void Answer(bool bought);
  bool Answered() const { return answered_; }
  void OnDestroy() override;

 private:
  bool answered_ = false;
};

/// Builds and shows the dialog for `product`.
StoreDialog& OpenStoreDialog(World& world, const Product& product);

}  // namespace ember::sdk
