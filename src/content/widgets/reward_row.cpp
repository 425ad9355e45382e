#include <algorithm>
#include <string>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace ember {
namespace {

/// Pays the level's reward when the won panel opens, and counts the balance up
/// to its new amount in real time (the game stands still behind the panel).
class RewardCounter : public Component {
 public:
  int reward = 0;
  Ref<Text> balance;
  float delay = 0.4f;     // seconds before the count starts, so the eye finds it
  float duration = 1.2f;  // seconds from the old balance to the new

  void OnEnable() override {
    Prefs& store = GetWorld().Get<Prefs>();
    from_ = store.GetInt("Coins");
    store.SetInt("Coins", from_ + reward);
    elapsed_ = 0;
    Show();
  }
  void Update() override {
    elapsed_ += GetWorld().time.unscaledDeltaTime;
    Show();
  }

 private:
  void Show() {
    const float t = std::clamp((elapsed_ - delay) / duration, 0.0f, 1.0f);
    const int shown = from_ + static_cast<int>(static_cast<float>(reward) * t + 0.5f);
    if (balance) balance->SetText(std::to_string(shown));
  }
  int from_ = 0;
  float elapsed_ = 0;
};

}  // namespace

void AddRewardRow(Dialog& won, int reward) {
  Object& row = won.AddRow("Reward", 90);
  UiRect& iconBox = AddBox(row, "Icon").Anchor({0.5f, 0.5f}, {-150, 0}, {76, 76});
  auto& icon = iconBox.Owner().AddComponent<IconImage>();
  icon.icon = Icon::Coins;
  icon.color = palette::kCoin;
  UiRect& amountBox = AddBox(row, "Balance").Anchor({0.5f, 0.5f}, {-30, 0}, {150, 84});
  Text& amount = AddLabel(amountBox.Owner(), "0", 64, FontStyle::Bold, palette::kCoin);
  amount.align = TextAlign::Left;
  amount.tabularDigits = true;
  UiRect& gainBox = AddBox(row, "Gain").Anchor({0.5f, 0.5f}, {135, 0}, {170, 84});
  Text& gain = AddLabel(gainBox.Owner(), "+" + std::to_string(reward), 56, FontStyle::Bold, palette::kGood);
  gain.align = TextAlign::Left;
  auto& counter = row.AddComponent<RewardCounter>();
  counter.reward = reward;
  counter.balance = amount;
}

}  // namespace ember
